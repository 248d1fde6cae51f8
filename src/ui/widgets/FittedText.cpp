#include "ui/widgets/FittedText.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

// Below this a text is no longer worth reading: a text too long for its box even then (a paste of
// a whole page) is left to scroll in it.
constexpr qreal SmallestPoints = 5;
constexpr qreal Step = 0.5;

bool labelFits(const QLabel& label, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QRect room = label.contentsRect();
    if (label.wordWrap()) {
        const QRect needed = metrics.boundingRect(room, int(label.alignment()) | Qt::TextWordWrap,
                                                  label.text());
        return needed.height() <= room.height() && needed.width() <= room.width();
    }
    const QStringList lines = label.text().split(u'\n');
    int height = 0;
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
        height += lines.size() == 1 ? metrics.tightBoundingRect(line).height() : metrics.height();
    }
    return height <= room.height();
}

bool buttonFits(const QAbstractButton& button, const QFont& font)
{
    // The room a push button keeps on each side of its caption.
    constexpr int padding = 4;
    const QFontMetrics metrics(font);
    int needed = metrics.horizontalAdvance(QString(button.text()).remove(u'&')) + 2 * padding;
    if (!button.icon().isNull())
        needed += button.iconSize().width() + padding;
    return needed <= button.width() && metrics.height() <= button.height();
}

bool boxFits(const QLineEdit& box, const QFont& font)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect room = box.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                           .marginsRemoved(box.textMargins());
    // A line edit keeps this much room on each side of its text.
    constexpr int sideMargin = 2;
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(box.text()) <= room.width() - 2 * sideMargin
           && metrics.height() <= room.height();
}

class TextKeeper : public QObject {
public:
    explicit TextKeeper(QWidget* control)
        : QObject(control)
        , control_(control)
        , wanted_(control->font())
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !fitting_)
            wanted_ = control_->font();
        else if (event->type() == QEvent::Paint)
            fit();
        return false;
    }

private:
    bool fits(const QFont& font) const
    {
        return textFitsAt(*control_, font);
    }

    // The largest size below the wanted one, in half points, at which the text fits: a few
    // measurements, however long the text. Below the smallest size worth reading, a text too long
    // even then is left to scroll.
    qreal largestFittingSize() const
    {
        QFont font = wanted_;
        const auto fitsAt = [&](int stepsDown) {
            font.setPointSizeF(wanted_.pointSizeF() - stepsDown * Step);
            return fits(font);
        };
        // The fewest steps down at which the text fits lie in [fewest, most].
        int fewest = 1;
        int most = int(std::floor((wanted_.pointSizeF() - SmallestPoints) / Step));
        while (fewest < most) {
            const int middle = (fewest + most) / 2;
            if (fitsAt(middle))
                most = middle;
            else
                fewest = middle + 1;
        }
        return wanted_.pointSizeF() - most * Step;
    }

    void fit()
    {
        QFont font = wanted_;
        if (!fits(font) && wanted_.pointSizeF() - Step >= SmallestPoints)
            font.setPointSizeF(largestFittingSize());
        if (font == control_->font())
            return;
        // The painting under way already uses the new font; the control is painted once more.
        fitting_ = true;
        control_->setFont(font);
        fitting_ = false;
    }

    QWidget* control_;
    QFont wanted_;
    bool fitting_ = false;
};

} // namespace

bool textFitsAt(const QWidget& control, const QFont& font)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text().isEmpty() || labelFits(*label, font);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().isEmpty() || buttonFits(*button, font);
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return box->text().isEmpty() || boxFits(*box, font);
    return true;
}

void keepTextWhole(QWidget* control)
{
    new TextKeeper(control);
}
