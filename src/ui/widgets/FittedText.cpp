#include "ui/widgets/FittedText.h"

#include "ui/look/Zoom.h"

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

// The font the program gave a control, at the designs' size, shown at its window's zoom.
class TextKeeper : public QObject {
public:
    TextKeeper(QWidget* control, bool shrinksToFit)
        : QObject(control)
        , control_(control)
        , designed_(control->font())
        , shown_(control->font())
        , shrinksToFit_(shrinksToFit)
    {
        setObjectName(QLatin1String(KeeperName));
        control->installEventFilter(this);
    }

    static constexpr const char* KeeperName = "TextKeeper";

    void setShrinksToFit() { shrinksToFit_ = true; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::FontChange && !fitting_) {
            // A font the program gives the control is at the designs' size, unless it is the one
            // shown with a face or style changed: then the size stays the designed one.
            QFont given = control_->font();
            if (given.pointSizeF() == shown_.pointSizeF())
                given.setPointSizeF(designed_.pointSizeF());
            designed_ = given;
            show(zoomed());
        } else if (type == QEvent::Resize) {
            show(zoomed());
        } else if (type == QEvent::Paint) {
            fit();
        }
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
    qreal largestFittingSize(const QFont& wanted) const
    {
        QFont font = wanted;
        const auto fitsAt = [&](int stepsDown) {
            font.setPointSizeF(wanted.pointSizeF() - stepsDown * Step);
            return fits(font);
        };
        // The fewest steps down at which the text fits lie in [fewest, most].
        int fewest = 1;
        int most = int(std::floor((wanted.pointSizeF() - SmallestPoints) / Step));
        while (fewest < most) {
            const int middle = (fewest + most) / 2;
            if (fitsAt(middle))
                most = middle;
            else
                fewest = middle + 1;
        }
        return wanted.pointSizeF() - most * Step;
    }

    QFont zoomed() const
    {
        QFont font = designed_;
        font.setPointSizeF(designed_.pointSizeF() * shownZoom(control_));
        return font;
    }

    // Before painting, the text shrinks where it does not fit.
    void fit()
    {
        const QFont wanted = zoomed();
        QFont font = wanted;
        if (shrinksToFit_ && !fits(font) && wanted.pointSizeF() - Step >= SmallestPoints)
            font.setPointSizeF(largestFittingSize(wanted));
        show(font);
    }

    void show(const QFont& font)
    {
        shown_ = font;
        if (font == control_->font())
            return;
        // The painting under way already uses the new font; the control is painted once more.
        fitting_ = true;
        control_->setFont(font);
        fitting_ = false;
    }

    QWidget* control_;
    QFont designed_;
    QFont shown_;
    bool shrinksToFit_;
    bool fitting_ = false;
};

TextKeeper* keeperOf(QWidget* control)
{
    return control->findChild<TextKeeper*>(QLatin1String(TextKeeper::KeeperName),
                                           Qt::FindDirectChildrenOnly);
}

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
    if (TextKeeper* keeper = keeperOf(control))
        keeper->setShrinksToFit();
    else
        new TextKeeper(control, true);
}

void keepTextZoomed(QWidget* control)
{
    if (!keeperOf(control))
        new TextKeeper(control, false);
}
