/*
 * Measures each shown text with its control's own font against the room the control leaves for it.
 * Labels, buttons and one-line boxes lose different amounts to margins, icons and frames, so each
 * kind has its own test. A last pass looks only at geometry and reports controls that reach
 * outside their parent.
 */
#include "TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

QString withoutAccessKey(QString text)
{
    // The mark is not drawn as a character, so it must not count towards the width.
    return text.remove(QLatin1Char('&'));
}

bool labelFits(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    // Without wrapping, every line must be as wide as its text and every glyph tall enough.
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int height = 0;
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
        // A single line needs only the height of its actual glyphs, while several lines each take
        // the full line height: three lines of 15 pixels need 45.
        height += lines.size() == 1 ? metrics.tightBoundingRect(line).height() : metrics.height();
    }
    return height <= room.height();
}

bool buttonFits(const QAbstractButton* button)
{
    constexpr int padding = 4;
    int needed = button->fontMetrics().horizontalAdvance(withoutAccessKey(button->text()));
    if (!button->icon().isNull())
        needed += button->iconSize().width() + padding;
    // Text 60 wide with a 16-wide icon needs 60 + 16 + 4, plus 4 on each side: 88 pixels.
    return needed + 2 * padding <= button->width()
           && button->fontMetrics().height() <= button->height();
}

bool boxFits(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    // The style takes the frame width off the contents, so a frameless box must pass zero.
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect room = box->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                           .marginsRemoved(box->textMargins());
    // A line edit keeps this much room on each side of its text.
    constexpr int sideMargin = 2;
    const QFontMetrics metrics = box->fontMetrics();
    // A room of 100 pixels holds a text of at most 96.
    return metrics.horizontalAdvance(box->text()) <= room.width() - 2 * sideMargin
           && metrics.height() <= room.height();
}

} // namespace

QStringList textsCutOff(QWidget* window)
{
    window->grab();
    QStringList cut;
    const auto named = [](const QWidget* control, const QString& text) {
        return control->objectName() + QStringLiteral(" \"") + text + u'"';
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // isHidden() asks about the label itself; isVisible() would be false for every label of a
        // window not yet shown.
        if (!label->isHidden() && !label->text().isEmpty() && !labelFits(label))
            cut << named(label, label->text());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isHidden() && !button->text().isEmpty() && !buttonFits(button))
            cut << named(button, button->text());
    }
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isHidden() && !box->text().isEmpty() && !boxFits(box))
            cut << named(box, box->text());
    }
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Whatever a hidden popup holds (the items of a drop-down list) is not on the window.
        if (child->isVisibleTo(window) && !child->isWindow()
            && !child->parentWidget()->rect().contains(child->geometry()))
            cut << child->objectName() + QStringLiteral(" (outside its window)");
    }
    return cut;
}
