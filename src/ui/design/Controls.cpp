/*
 * Turns one row of a design table into a Qt widget owned by its parent. A first step creates the
 * control for the row's kind with the settings peculiar to it; build then applies what the kinds
 * share, such as place, font, colours and spoken name. The typed helpers go through the same path
 * and only narrow the result.
 */
#include "ui/design/Controls.h"

#include "ui/design/Colours.h"
#include "ui/design/Units.h"
#include "ui/widgets/AnswerBox.h"
#include "ui/widgets/FittedText.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <optional>
#include <stdexcept>

namespace design {

namespace {

// Centred wins when both flags are set; a row with neither is left-aligned.
Qt::Alignment alignment(unsigned look)
{
    if (look & Centred)
        return Qt::AlignCenter;
    if (look & RightAligned)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QWidget* make(QWidget* parent, const Row& row)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case Kind::Button: {
        auto* button = new QPushButton(caption, parent);
        // Enter presses the focused button, as on the desktop the designs come from.
        button->setAutoDefault(true);
        return button;
    }
    case Kind::Label:
    case Kind::Panel: {
        auto* label = new QLabel(caption, parent);
        // Without this QLabel would guess the format and could take a caption with tags as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(row.kind == Kind::Panel ? Qt::AlignCenter : alignment(row.look));
        label->setWordWrap(row.look & Wraps);
        if (row.kind == Kind::Panel) {
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
            label->setLineWidth(2);
        } else if (row.look & Bordered) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        return label;
    }
    case Kind::AnswerBox:
    case Kind::TextBox: {
        TextBox* box = row.kind == Kind::AnswerBox ? new AnswerBox(parent) : new TextBox(parent);
        box->setText(caption);
        box->setAlignment(alignment(row.look));
        return box;
    }
    case Kind::History: {
        auto* history = new QPlainTextEdit(parent);
        history->setReadOnly(true);
        // Comes after setReadOnly, which sets these flags itself and would drop selection by
        // keyboard.
        history->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        history->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        history->setTabChangesFocus(true);
        QTextOption lines = history->document()->defaultTextOption();
        // The text option takes the horizontal part only: AlignCenter is cut to AlignHCenter.
        lines.setAlignment(alignment(row.look) & Qt::AlignHorizontal_Mask);
        history->document()->setDefaultTextOption(lines);
        return history;
    }
    case Kind::List: {
        auto* list = new QComboBox(parent);
        list->setEditable(false);
        return list;
    }
    }
    throw std::logic_error("unknown kind of control");
}

} // namespace

QWidget* build(QWidget* parent, const Row& row)
{
    QWidget* control = make(parent, row);
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(rect(row.left, row.top, row.width, row.height));
    control->setFont(font(row.font));
    const auto colour = [](int rgb) -> std::optional<QColor> {
        if (rgb == NoColour)
            return std::nullopt;
        return QColor::fromRgb(QRgb(rgb));
    };
    // Follows setFont, because under high contrast setColours underlines the font the control
    // already has; a font set later would undo that. A colour that is NoColour is passed as empty
    // and stays unchanged.
    if (row.background != NoColour || row.foreground != NoColour)
        setColours(control, colour(row.foreground), colour(row.background));
    if (*row.spokenName)
        control->setAccessibleName(QString::fromUtf8(row.spokenName));
    if (row.kind != Kind::History && row.kind != Kind::List)
        keepTextWhole(control);
    else
        keepTextZoomed(control);
    // An explicit hide keeps the control hidden when its parent is shown later.
    if (row.look & Hidden)
        control->hide();
    return control;
}

// The kind is overwritten in a copy, so a row of whatever kind builds a QPushButton and the cast
// holds.
QPushButton* button(QWidget* parent, const Row& row)
{
    Row buttonRow = row;
    buttonRow.kind = Kind::Button;
    return static_cast<QPushButton*>(build(parent, buttonRow));
}

// The row must be a Label or a Panel, the two kinds built as QLabel; the cast itself checks
// nothing.
QLabel* label(QWidget* parent, const Row& row)
{
    Q_ASSERT(row.kind == Kind::Label || row.kind == Kind::Panel);
    return static_cast<QLabel*>(build(parent, row));
}

} // namespace design
