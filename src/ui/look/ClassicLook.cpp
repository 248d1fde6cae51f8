#include "ui/look/ClassicLook.h"

#include "ui/look/ClassicStyle.h"
#include "ui/look/HighContrast.h"

#include <QEvent>
#include <QWidget>

#include <memory>

namespace {

// Fusion's light colours, as Qt draws them without any theme.
QPalette lightFusionPalette()
{
    const QColor black(0x00, 0x00, 0x00);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor face(0xEF, 0xEF, 0xEF);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? QColor(0xBE, 0xBE, 0xBE) : black;
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::Base, disabled ? face : white);
        palette.setColor(group, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(0xCA, 0xCA, 0xCA));
        palette.setColor(group, QPalette::Mid, QColor(0xB8, 0xB8, 0xB8));
        palette.setColor(group, QPalette::Dark, disabled ? QColor(0xBE, 0xBE, 0xBE) : QColor(0x9F, 0x9F, 0x9F));
        palette.setColor(group, QPalette::Shadow, disabled ? QColor(0xB1, 0xB1, 0xB1) : QColor(0x76, 0x76, 0x76));
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(0x91, 0x91, 0x91) : QColor(0x30, 0x8C, 0xC6));
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xFF));
        palette.setColor(group, QPalette::LinkVisited, QColor(0xFF, 0x00, 0xFF));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x00, 0x00, 0x00, 0x80));
    }
    return palette;
}

// The control and those inside it, but not the windows it holds (menus, message boxes, a list's
// drop-down), which keep the desktop's look.
void takeClassicStyle(QWidget* control)
{
    if (control->style() != &classicStyle())
        control->setStyle(&classicStyle());
    for (QObject* child : control->children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow())
            takeClassicStyle(inner);
    }
}

// Gives the controls of an area the classic style as the area is polished, before they are: a
// control polished by the style it is drawn with needs no second polish.
class ClassicLookKeeper : public QObject {
public:
    explicit ClassicLookKeeper(QWidget* area)
        : QObject(area)
        , area_(area)
    {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            takeClassicStyle(area_);
        return false;
    }

private:
    QWidget* area_;
};

} // namespace

QStyle& classicStyle()
{
    static const std::unique_ptr<ClassicStyle> style = std::make_unique<ClassicStyle>();
    return *style;
}

const QPalette& classicPalette()
{
    static const QPalette palette =
        desktopAsksForHighContrast() ? highContrastPalette() : lightFusionPalette();
    return palette;
}

void useClassicLook(QWidget* area)
{
    area->setPalette(classicPalette());
    new ClassicLookKeeper(area);
}
