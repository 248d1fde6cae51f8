/*
 * Presents a QLineEdit to assistive tools as a widget, as readable text and as editable text, all
 * in one object. A reader asks interface_cast for the side it needs, and the calls that follow are
 * answered from the line edit through box(), so there is no second copy of the text to keep in
 * step. Offsets count from zero, and an end offset stands one past the last character.
 */
#include "ui/program/AccessibleAnswerBox.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

class AnswerBoxAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit AnswerBoxAccessible(QWidget* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    // The casts matter: each base has its own address inside the object and void* forgets the
    // type, so a plain this would hand the caller a wrong pointer.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface.
    QString text(int startOffset, int endOffset) const override
    {
        // The end is exclusive, so offsets 1 and 4 become mid(1, 3), which gives "aki" for
        // "lakik".
        return box()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(box()->text().size()); }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const int count = characterCount();
        // An offset equal to the count is valid, as the cursor can stand after the last character:
        // for "lakik", 0 to 5 report the run 0 to 5, while 6 reports -1 and -1.
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        return {};
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // A line edit holds one selection at most, so index 0 is the only one, and addSelection
    // replaces what was selected.
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    // Where the character stands on the screen, for a magnifier or a reader's mouse review.
    QRect characterRect(int offset) const override
    {
        const QLineEdit* edit = box();
        const QString text = edit->displayText();
        if (offset < 0 || offset >= text.size())
            return {};
        const QRect room = contentsRect();
        const QFontMetrics metrics = edit->fontMetrics();
        const int width = metrics.horizontalAdvance(text);
        // In a room from 10 with width 100, a text 40 wide starts at 40 when centred and at 70
        // when right-aligned; right() is the last pixel inside, hence the + 1.
        int left = room.left();
        if (edit->alignment() & Qt::AlignHCenter)
            left += (room.width() - width) / 2;
        else if (edit->alignment() & Qt::AlignRight)
            left = room.right() + 1 - width;
        const QRect character(left + metrics.horizontalAdvance(text.left(offset)),
                              room.top() + (room.height() - metrics.height()) / 2,
                              metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(edit->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Each cursor move scrolls the box to the cursor; the start comes last, so it stays in
        // view when the range is wider than the box.
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // The editable-text interface.
    void deleteText(int startOffset, int endOffset) override
    {
        // text() returns a copy, so the edited copy has to go back through setText; deleting 3 to
        // 5 turns "lakik" into "lak".
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString& text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast is unchecked, so the widget handed to accessibleAnswerBox must be a QLineEdit.
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    QRect contentsRect() const
    {
        // initStyleOption is protected in QLineEdit, so the option is filled in by hand.
        QStyleOptionFrame option;
        option.initFrom(box());
        option.lineWidth = box()->hasFrame()
                               ? box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box())
                               : 0;
        const QRect contents = box()->style()->subElementRect(QStyle::SE_LineEditContents, &option, box());
        return contents.marginsRemoved(box()->textMargins());
    }
};

} // namespace

QAccessibleInterface* accessibleAnswerBox(QWidget* box)
{
    return new AnswerBoxAccessible(box);
}
