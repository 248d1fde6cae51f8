/*
 * Decides once per run whether the desktop wants high contrast, and supplies the colours for it.
 * The style, palette and GTK theme are asked first, GNOME's own setting last. Which of them
 * answered matters later: a desktop look brings its own palette, while the bare setting may need
 * the black-on-white one built here. The luminance test at the end stands apart from this.
 */
#include "ui/look/HighContrast.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QProcess>
#include <QProxyStyle>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

bool namesHighContrast(const QString& name)
{
    return name.contains(QLatin1String("highcontrast"), Qt::CaseInsensitive);
}

bool styleIsHighContrast()
{
    const QStyle* style = QApplication::style();
    // A proxy style wraps the real one, so the name is taken from the base style.
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style); proxy && proxy->baseStyle())
        style = proxy->baseStyle();
    return namesHighContrast(style->name())
           || namesHighContrast(qEnvironmentVariable("QT_STYLE_OVERRIDE"));
}

bool gtkThemeIsHighContrast()
{
    // GTK_THEME=HighContrast:dark names the theme before its variant.
    const QString fromEnvironment = qEnvironmentVariable("GTK_THEME").section(u':', 0, 0);
    // A theme named in the environment settles the answer either way; the settings file is read
    // only without one.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment.startsWith(QLatin1String("HighContrast"), Qt::CaseInsensitive);
    const QString file = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                QStringLiteral("gtk-3.0/settings.ini"));
    if (file.isEmpty())
        return false;
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("Settings/gtk-theme-name"))
        .toString()
        .startsWith(QLatin1String("HighContrast"), Qt::CaseInsensitive);
}

bool gnomeAsksForHighContrast()
{
    // Only a GNOME session keeps the setting; elsewhere nothing is asked.
    if (!qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return false;
    QProcess gsettings;
    gsettings.start(QStringLiteral("gsettings"),
                    {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                     QStringLiteral("high-contrast")});
    // This blocks the caller for up to two seconds. It also returns false when the program cannot
    // start, which counts as no high contrast. After kill() the second wait lets the process end
    // before its QProcess is destroyed.
    if (!gsettings.waitForFinished(2000)) {
        gsettings.kill();
        gsettings.waitForFinished();
        return false;
    }
    return gsettings.readAllStandardOutput().trimmed() == "true";
}

bool isBlackOrWhite(const QColor& colour)
{
    constexpr int darkest = 0x10;
    constexpr int lightest = 0xF0;
    const int low = std::min({colour.red(), colour.green(), colour.blue()});
    const int high = std::max({colour.red(), colour.green(), colour.blue()});
    // All three channels must lie near the same end: 0xEFEFEF just misses white, and pure red is
    // neither.
    return high <= darkest || low >= lightest;
}

bool paletteIsHighContrast(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    // Both colours must be extreme and on opposite sides of mid lightness, so white on black
    // passes and white on white does not.
    return isBlackOrWhite(window) && isBlackOrWhite(text)
           && (window.lightness() > 128) != (text.lightness() > 128);
}

QPalette blackOnWhite()
{
    QPalette palette(Qt::black, Qt::white, Qt::white, Qt::black, Qt::black, Qt::black, Qt::white,
                     Qt::white, Qt::white);
    // The constructor above takes no highlight colours, so they are set here for all colour
    // groups.
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// Who asked for high contrast: the desktop's own look (its style, palette or GTK theme, whose
// colours Qt hands the program), or GNOME's setting alone.
enum class Asker { Nobody, DesktopLook, Setting };

Asker highContrastAsker()
{
    // The answer is kept from the first call, so a later change of theme or palette goes
    // unnoticed. The GNOME query comes last because it starts a process.
    static const Asker asker = [] {
        if (styleIsHighContrast() || paletteIsHighContrast(QApplication::palette())
            || gtkThemeIsHighContrast())
            return Asker::DesktopLook;
        return gnomeAsksForHighContrast() ? Asker::Setting : Asker::Nobody;
    }();
    return asker;
}

} // namespace

bool desktopAsksForHighContrast()
{
    return highContrastAsker() != Asker::Nobody;
}

const QPalette& highContrastPalette()
{
    // Only the bare setting with an ordinary palette gets the built colours; otherwise the
    // application's palette is copied, even when nobody asked for high contrast.
    static const QPalette palette = highContrastAsker() == Asker::Setting
                                            && !paletteIsHighContrast(QApplication::palette())
                                        ? blackOnWhite()
                                        : QApplication::palette();
    return palette;
}

bool isStrongFace(const QColor& background)
{
    const auto linear = [](qreal channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const qreal luminance = 0.2126 * linear(background.redF()) + 0.7152 * linear(background.greenF())
                            + 0.0722 * linear(background.blueF());
    return luminance < 0.4;
}
