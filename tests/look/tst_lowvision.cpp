#include "GapTextActions.h"
#include "LearnerActions.h"
#include "TableFile.h"
#include "TestProgram.h"
#include "WordDrillActions.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/program/ChooserWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <optional>

// A learner with low vision, each desktop setting given to the process as the desktop gives it
// (see tests/CMakeLists.txt): the zoom keys, the desktop's text size, a small screen at a large
// scale, and high contrast. Every size and colour is read from the windows as drawn.
namespace {

constexpr const char* SizesFile = "look/window_sizes.tsv";

// The window's picture as drawn, in logical pixels.
QImage drawn(QWidget* window)
{
    QApplication::processEvents();
    QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return picture.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The part of the picture below the menu bar, which alone is the design's: the menu bar is the
// desktop's and keeps its size.
QImage designPart(QWidget* window)
{
    const QImage picture = drawn(window);
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    const int top = mainWindow && mainWindow->menuWidget() ? mainWindow->menuWidget()->geometry().bottom() + 1 : 0;
    return picture.copy(0, top, picture.width(), picture.height() - top);
}

void savePicture(const QImage& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("LUMEX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double lightShare(const QImage& picture)
{
    qint64 light = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            light += luminance(picture.pixel(x, y)) > 0.5;
    return double(light) / (qint64(picture.width()) * picture.height());
}

int distance(QRgb one, QRgb other)
{
    return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other))
           + std::abs(qBlue(one) - qBlue(other));
}

// The share of the picture in the given colours; anti-aliased edges of letters are neither.
double shareIn(const QImage& picture, const QList<QColor>& colours, int tolerance = 48)
{
    qint64 in = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            in += std::any_of(colours.cbegin(), colours.cend(),
                              [&](const QColor& colour) { return distance(pixel, colour.rgb()) <= tolerance; });
        }
    }
    return double(in) / (qint64(picture.width()) * picture.height());
}

// The rectangle that holds every pixel darker than the face the text stands on.
QRect inkIn(const QImage& picture, const QRect& area)
{
    const QRgb face = picture.pixel(area.topLeft() + QPoint(2, 2));
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distance(picture.pixel(x, y), face) > 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// How many pixels of the colour run in from the left edge of the area, at its middle height.
int runFromLeft(const QImage& picture, const QRect& area, const QColor& colour)
{
    const int y = area.center().y();
    int run = 0;
    while (run < area.width() && distance(picture.pixel(area.left() + run, y), colour.rgb()) <= 24)
        ++run;
    return run;
}

// Whether some row of the area holds one unbroken line of the colour across most of the ink: an
// underline; a row of letters is broken between them.
bool underlined(const QImage& picture, const QRect& area, const QColor& colour)
{
    const QRect ink = inkIn(picture, area);
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = ink.left(); x <= ink.right(); ++x) {
            run = distance(picture.pixel(x, y), colour.rgb()) <= 120 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= ink.width() * 9 / 10 && ink.width() > 8)
            return true;
    }
    return false;
}

QAction* zoomItem(QWidget* window, const char* name)
{
    return widget<QWidget>(window, "mnuOptions") ? window->findChild<QAction*>(QLatin1String(name))
                                                 : nullptr;
}

// A key of the window's menu works while the window is active, as on a desktop.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    if (!window->isActiveWindow())
        (void)QTest::qWaitForWindowActive(window, 2000);
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                          ? QApplication::focusWidget()
                          : window;
    QTest::keyClick(target, key, modifiers);
    QApplication::processEvents();
}

// The windows of the program by the names the oracle gives them: alap, sobre, or an exercise.
std::optional<Exercise> exerciseNamed(const QString& name)
{
    for (const ExerciseRow& row : Exercises)
        if (QString::fromUtf8(row.goToCaption).remove(u'&') == name)
            return row.exercise;
    return std::nullopt;
}

QWidget* openWindow(TestProgram& lumex, const QString& name)
{
    ExerciseWindow* open = lumex.program.exerciseWindow();
    const bool exerciseOpen = open && !open->isHidden();
    if (name == QLatin1String("alap")) {
        if (exerciseOpen)
            click(open, "Command3");
        return lumex.program.chooser() ? lumex.program.chooser() : lumex.startToChooser();
    }
    if (name == QLatin1String("sobre")) {
        if (!lumex.program.chooser() && !exerciseOpen)
            lumex.startToChooser();
        lumex.program.showAbout();
        return lumex.program.about();
    }
    const std::optional<Exercise> exercise = exerciseNamed(name);
    if (!exercise)
        qFatal("%s names no window of the program", qPrintable(name));
    // Back to the chooser from the exercise open, as the learner goes.
    if (ExerciseWindow* open = lumex.program.exerciseWindow(); open && !open->isHidden())
        click(open, "Command3");
    else if (!lumex.program.chooser())
        lumex.startToChooser();
    return lumex.openFromChooser(*exercise);
}

bool waitUntilFramed(QWidget* window)
{
    if (qEnvironmentVariableIsEmpty("LUMEX_WINDOW_MANAGER"))
        return true;
    return QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, 10000);
}

} // namespace

class LowVision : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void zoomFollowsTheKeys();
    void everyWindowZoomsAsAWhole_data();
    void everyWindowZoomsAsAWhole();
    void desktopTextSizeSetsTheStartZoom();
    void alwaysOnTheScreen();
    void highContrastHonoured();
    void marksSayWhatTheyMean();

private:
    QSize designSize(const QString& window) const;

    QHash<QString, QSize> sizes_;
    QPalette desktopPalette_;
};

void LowVision::initTestCase()
{
    // The desktop's colours as it gives them to any Qt program, before Lumex starts.
    desktopPalette_ = QApplication::palette();
    for (const QStringList& row : readTableFile(QFINDTESTDATA(SizesFile), 3))
        sizes_.insert(row.at(0), QSize(row.at(1).toInt(), row.at(2).toInt()));
    QVERIFY2(!sizes_.isEmpty(), SizesFile);
}

QSize LowVision::designSize(const QString& window) const
{
    if (!sizes_.contains(window))
        qFatal("%s has no row of window %s", SizesFile, qPrintable(window));
    return sizes_.value(window);
}

// The zoom keys of every program, in every window, one zoom for the run: each press is seen in
// the next window opened, and a Ctrl key never types into the answer box that has the focus.
void LowVision::zoomFollowsTheKeys()
{
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    QCOMPARE(designPart(chooser).size(), designSize(QStringLiteral("alap")));

    press(chooser, Qt::Key_Plus);
    const QSize alap = designSize(QStringLiteral("alap"));
    QCOMPARE(designPart(chooser).size(), QSize(qRound(alap.width() * 1.25), qRound(alap.height() * 1.25)));

    ExerciseWindow* drill = lumex.openFromChooser(Exercise::Ex1a);
    QVERIFY(QTest::qWaitForWindowActive(drill, WindowWaitMs));
    click(drill, "Command1");
    auto* word = widget<QLineEdit>(drill, "Text1");
    auto* suffix = widget<QLineEdit>(drill, "Text2");
    QVERIFY(word->hasFocus() || suffix->hasFocus());
    QLineEdit* focused = word->hasFocus() ? word : suffix;
    const QString before = focused->text();
    const QSize gyak1 = designSize(QStringLiteral("1a"));
    const auto expectAt = [&](qreal zoom, const char* step) {
        const QSize seen = designPart(drill).size();
        const QSize wanted(qRound(gyak1.width() * zoom), qRound(gyak1.height() * zoom));
        QVERIFY2(std::abs(seen.width() - wanted.width()) <= 1 && std::abs(seen.height() - wanted.height()) <= 1,
                 qPrintable(QStringLiteral("after %1: %2x%3 drawn, %4x%5 wanted")
                                .arg(QLatin1String(step))
                                .arg(seen.width()).arg(seen.height())
                                .arg(wanted.width()).arg(wanted.height())));
    };
    expectAt(1.25, "Ctrl++ in the chooser");
    press(drill, Qt::Key_Equal);
    expectAt(1.5, "Ctrl+=");
    press(drill, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    expectAt(1.75, "Ctrl and the keypad's +");
    QCOMPARE(focused->text(), before);
    press(drill, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    expectAt(2.0, "Ctrl+Shift+= (Ctrl++ on an English keyboard)");
    QVERIFY(!zoomItem(drill, "mnuZoomIn")->isEnabled());
    press(drill, Qt::Key_Plus);
    press(drill, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    expectAt(2.0, "Ctrl++ at the largest zoom");
    QCOMPARE(focused->text(), before);
    // Nor does any other key with Ctrl, even a mapped one ("'" types "á" alone).
    for (const Qt::Key key : {Qt::Key_Apostrophe, Qt::Key_0, Qt::Key_Semicolon, Qt::Key_X})
        QTest::keyClick(focused, key, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(focused, Qt::Key_Apostrophe, Qt::ControlModifier);
    QCOMPARE(focused->text(), before);
    press(drill, Qt::Key_Minus);
    expectAt(1.75, "Ctrl+-");
    press(drill, Qt::Key_0);
    expectAt(1.0, "Ctrl+0");
    QVERIFY(!zoomItem(drill, "mnuActualSize")->isEnabled());
    press(drill, Qt::Key_Minus);
    expectAt(1.0, "Ctrl+- at the designs' size");
    QCOMPARE(focused->text(), before);

    // Back in the chooser, the zoom chosen in the exercise.
    press(drill, Qt::Key_Plus);
    click(drill, "Command3");
    QCOMPARE(designPart(lumex.program.chooser()).size(),
             QSize(qRound(alap.width() * 1.25), qRound(alap.height() * 1.25)));
}

void LowVision::everyWindowZoomsAsAWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("alap") << QStringLiteral("alap");
    QTest::newRow("sobre") << QStringLiteral("sobre");
    for (const ExerciseRow& row : Exercises) {
        const QString name = QString::fromUtf8(row.goToCaption).remove(u'&');
        QTest::newRow(qPrintable(name)) << name;
    }
}

// At twice the size every window is twice as large, its texts twice as tall and its focus ring
// twice as wide, drawn.
void LowVision::everyWindowZoomsAsAWhole()
{
    QFETCH(QString, window);
    TestProgram lumex;
    QWidget* shown = openWindow(lumex, window);
    const QImage atDesignSize = designPart(shown);
    QCOMPARE(atDesignSize.size(), designSize(window));
    for (int step = 0; step < 4; ++step)
        press(shown, Qt::Key_Plus);
    const QImage atTwice = designPart(shown);
    qInfo("%s: %dx%d at 100 %%, %dx%d at 200 %%", qPrintable(window), atDesignSize.width(),
          atDesignSize.height(), atTwice.width(), atTwice.height());
    savePicture(atTwice, window + QStringLiteral("-200"));
    QCOMPARE(atTwice.size(), atDesignSize.size() * 2);

    // The heading of the window (the name of its area), or its first text, as tall again.
    auto* mainWindow = qobject_cast<QMainWindow*>(shown);
    QWidget* area = mainWindow ? mainWindow->centralWidget() : shown;
    QLabel* text = nullptr;
    // The area is named after the heading without the marks a screen reader reads aloud.
    const auto lettersOf = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("[^\\w]")));
    };
    for (QLabel* label : shown->findChildren<QLabel*>()) {
        const bool heading = !area->accessibleName().isEmpty()
                             && lettersOf(label->text()) == lettersOf(area->accessibleName());
        if (label->isVisible() && label->text().size() > 8 && (heading || !text))
            text = label;
        if (heading)
            break;
    }
    QVERIFY(text);
    const auto inkOf = [&](const QImage& picture) {
        // Inside the frame, which grows too but is no text.
        const QRect inside = text->contentsRect().adjusted(1, 1, -1, -1);
        const QRect place(text->mapTo(area, inside.topLeft()), inside.size());
        return inkIn(picture, place.intersected(picture.rect()));
    };
    const QRect inkAtTwice = inkOf(atTwice);
    press(shown, Qt::Key_0);
    const QRect inkAtDesignSize = inkOf(designPart(shown));
    QVERIFY2(!inkAtDesignSize.isEmpty(), qPrintable(text->objectName()));
    const double taller = double(inkAtTwice.height()) / inkAtDesignSize.height();
    // The fit to the room may shrink a text by a half point more at one size than at the other.
    QVERIFY2(taller > 1.6 && taller < 2.6,
             qPrintable(QStringLiteral("%1 is %2 px tall at 200 %, %3 px at 100 %")
                            .arg(text->objectName()).arg(inkAtTwice.height()).arg(inkAtDesignSize.height())));

    // The focus ring, as wide again, in the chooser's End and each exercise's Close.
    if (window == QLatin1String("sobre"))
        return;
    auto* button = widget<QWidget>(shown, window == QLatin1String("alap") ? "Command1" : "Command3");
    button->setFocus(Qt::TabFocusReason);
    const auto ringOf = [&] {
        const QImage picture = drawn(shown);
        return runFromLeft(picture, QRect(button->mapTo(shown, QPoint(0, 0)), button->size()),
                           QColor(0x00, 0x33, 0x80));
    };
    const int ringAtDesignSize = ringOf();
    for (int step = 0; step < 4; ++step)
        press(shown, Qt::Key_Plus);
    QCOMPARE(ringOf(), ringAtDesignSize * 2);
}

// A desktop font of 16 points, where 9 to 11 are ordinary, starts Lumex at 150 %.
void LowVision::desktopTextSizeSetsTheStartZoom()
{
    const qreal expected = qEnvironmentVariable("LUMEX_EXPECTED_ZOOM", QStringLiteral("1")).toDouble();
    TestProgram lumex;
    for (const QString& name : {QStringLiteral("alap"), QStringLiteral("1a"), QStringLiteral("2")}) {
        QWidget* window = openWindow(lumex, name);
        const QSize design = designSize(name);
        const QSize seen = designPart(window).size();
        QVERIFY2(std::abs(seen.width() - qRound(design.width() * expected)) <= 1
                     && std::abs(seen.height() - qRound(design.height() * expected)) <= 1,
                 qPrintable(QStringLiteral("%1 drawn at %2x%3 with the desktop's font %4")
                                .arg(name).arg(seen.width()).arg(seen.height())
                                .arg(QApplication::font().toString())));
    }
}

// On a small screen at a large scale, every window stands whole on the screen, title bar and all,
// at the largest zoom that fits, and its zoom items say so.
void LowVision::alwaysOnTheScreen()
{
    if (qEnvironmentVariableIsEmpty("LUMEX_WINDOW_MANAGER"))
        QSKIP("the window manager's frame and the screen's area need a desktop");
    TestProgram lumex;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList windows{QStringLiteral("alap"), QStringLiteral("sobre")};
    for (const ExerciseRow& row : Exercises)
        windows << QString::fromUtf8(row.goToCaption).remove(u'&');
    for (const int presses : {0, 4}) {
        for (const QString& name : std::as_const(windows)) {
            QWidget* window = openWindow(lumex, name);
            for (int step = 0; step < presses; ++step)
                press(window, Qt::Key_Plus);
            QVERIFY2(waitUntilFramed(window), qPrintable(name));
            QApplication::processEvents();
            const QRect outer = window->frameGeometry();
            QTRY_VERIFY2(screen.contains(window->frameGeometry()),
                         qPrintable(QStringLiteral("%1 stands at %2,%3 %4x%5 on a screen of %6x%7")
                                        .arg(name).arg(outer.x()).arg(outer.y()).arg(outer.width())
                                        .arg(outer.height()).arg(screen.width()).arg(screen.height())));
            const QSize design = designSize(name);
            const QSize seen = designPart(window).size();
            const int percent = qRound(100.0 * seen.width() / design.width());
            qInfo("%s after %d presses of Ctrl++: drawn %dx%d, %d %%", qPrintable(name), presses,
                  seen.width(), seen.height(), percent);
            if (name == QLatin1String("sobre")) {
                lumex.program.about()->close();
                continue;
            }
            QAction* zoomIn = zoomItem(window, "mnuZoomIn");
            const qreal wanted = std::min(1.0 + 0.25 * presses, 2.0);
            if (percent < qRound(wanted * 100) - 1) {
                QVERIFY2(!zoomIn->isEnabled(), qPrintable(name));
                QVERIFY2(zoomIn->statusTip().contains(QLatin1String("the largest size that fits the screen")),
                         qPrintable(zoomIn->statusTip()));
                QVERIFY2(zoomIn->statusTip().contains(QString::number(percent)), qPrintable(zoomIn->statusTip()));
            }
        }
        press(lumex.program.exerciseWindow(), Qt::Key_0);
    }
}

// Where the desktop asks for high contrast, exercises 1a and 2 are drawn in its colours, the focus
// ring in its highlight colour and the background in its window colour; a solved gap stays told
// apart from an open one. Elsewhere the designs keep their own colours.
void LowVision::highContrastHonoured()
{
    const bool asked = qEnvironmentVariableIntValue("LUMEX_EXPECT_HIGH_CONTRAST") == 1;
    const QString route = qEnvironmentVariable("LUMEX_ROUTE", QStringLiteral("ordinary"));
    // GNOME's setting alone gives no colours: black on white then.
    QPalette colours = desktopPalette_;
    if (qEnvironmentVariableIntValue("LUMEX_EXPECT_BLACK_ON_WHITE") == 1)
        colours = QPalette(Qt::black, Qt::white, Qt::white, Qt::black, Qt::black, Qt::black,
                           Qt::white, Qt::white, Qt::white);
    const QList<QColor> desktop{colours.color(QPalette::Window), colours.color(QPalette::WindowText),
                                colours.color(QPalette::Base), colours.color(QPalette::Text),
                                colours.color(QPalette::Button), colours.color(QPalette::ButtonText),
                                colours.color(QPalette::Highlight)};
    TestProgram lumex;
    for (const QString& name : {QStringLiteral("1a"), QStringLiteral("2")}) {
        QWidget* window = openWindow(lumex, name);
        const QImage picture = designPart(window);
        savePicture(picture, QStringLiteral("%1-%2").arg(route, name));
        const double light = lightShare(picture);
        const double inDesktopColours = shareIn(picture, desktop);
        qInfo("%s on the %s route: %.1f %% light, %.1f %% in the desktop's colours", qPrintable(name),
              qPrintable(route), light * 100, inDesktopColours * 100);
        if (asked) {
            QVERIFY2(inDesktopColours > 0.85, qPrintable(name));
            if (colours.color(QPalette::Window).lightness() < 128)
                QVERIFY2(light < 0.2, qPrintable(name));
        }
        int faces = 0;
        for (const QStringList& row : readTableFile(QFINDTESTDATA("look/design_faces.tsv"), 3)) {
            if (row.at(0) != name)
                continue;
            ++faces;
            const double share = shareIn(picture, {QColor(row.at(1))}, 6);
            const QByteArray what = QStringLiteral("%1 of %2 (%3): %4 %")
                                        .arg(row.at(2), name, row.at(1)).arg(share * 100, 0, 'f', 1)
                                        .toUtf8();
            // The desktop's own colours may be near a face; only a face apart from them counts.
            const bool desktopsOwn = std::any_of(desktop.cbegin(), desktop.cend(), [&](const QColor& c) {
                return distance(c.rgb(), QColor(row.at(1)).rgb()) <= 48;
            });
            if (asked && !desktopsOwn)
                QVERIFY2(share < 0.005, what.constData());
            else if (!asked)
                QVERIFY2(share > 0.05, what.constData());
        }
        QVERIFY2(faces > 0, qPrintable(QStringLiteral("design_faces.tsv has no row of window %1").arg(name)));
    }
    if (!asked)
        return;

    const QImage background = drawn(lumex.program.background());
    QVERIFY(distance(background.pixel(background.width() / 2, background.height() - 4),
                     colours.color(QPalette::Window).rgb()) <= 24);

    // The focus ring in the highlight colour, on the word box of 1a started.
    ExerciseWindow* drill = qobject_cast<ExerciseWindow*>(openWindow(lumex, QStringLiteral("1a")));
    QVERIFY(QTest::qWaitForWindowActive(drill, WindowWaitMs));
    click(drill, "Command1");
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && qobject_cast<QLineEdit*>(focused));
    const QImage picture = drawn(drill);
    QVERIFY2(runFromLeft(picture, QRect(focused->mapTo(drill, QPoint(0, 0)), focused->size()),
                         colours.color(QPalette::Highlight)) >= 3,
             qPrintable(QColor(picture.pixel(focused->mapTo(drill, QPoint(1, focused->height() / 2)))).name()));

    // In 2, a solved gap is underlined; an open one with the same words is not.
    ExerciseWindow* text = qobject_cast<ExerciseWindow*>(openWindow(lumex, QStringLiteral("2")));
    QVERIFY(QTest::qWaitForWindowActive(text, WindowWaitMs));
    click(text, "Command1");
    QLineEdit* solved = gapBox(text, 0);
    QLineEdit* open = gapBox(text, 1);
    QVERIFY(answerGap(text, 2, 0, QStringLiteral("ek")));
    QVERIFY(solved->isReadOnly());
    open->setFocus(Qt::TabFocusReason);
    retype(open, QStringLiteral("ek"));
    widget<QWidget>(text, "Command3")->setFocus(Qt::TabFocusReason);
    const QImage gaps = drawn(text);
    const QColor ink = colours.color(QPalette::Text);
    const auto place = [&](QWidget* box) { return QRect(box->mapTo(text, QPoint(0, 0)), box->size()).adjusted(3, 3, -3, -3); };
    QVERIFY(underlined(gaps, place(solved), ink));
    QVERIFY(!underlined(gaps, place(open), ink));
}

// Each mark beside a word has a tooltip that says what it means in that exercise
// (spoken_marks.tsv); a word without a mark has none.
void LowVision::marksSayWhatTheyMean()
{
    const QList<QStringList> rows = readTableFile(QFINDTESTDATA("../spoken/spoken_marks.tsv"), 3);
    QVERIFY(!rows.isEmpty());
    QSet<QString> seen;
    for (const Exercise exercise : {Exercise::Ex1a, Exercise::Ex1b}) {
        TestProgram lumex;
        const QString name = QString::fromUtf8(rowOf(exercise).goToCaption).remove(u'&');
        WordDrillWindow* drill = lumex.openWordDrill(exercise);
        click(drill, "Command1");
        auto* mark = widget<QLabel>(drill, "Label1");
        for (int item = 0; item < 40 && !drill->isHidden(); ++item) {
            QString meaning;
            for (const QStringList& row : rows)
                if (row.at(0) == name && row.at(1) == mark->text())
                    meaning = row.at(2);
            QVERIFY2(mark->text().isEmpty() || !meaning.isEmpty(), qPrintable(mark->text()));
            QCOMPARE(mark->toolTip(), meaning);
            if (!meaning.isEmpty())
                seen.insert(name + mark->text());
            const QString answer = answerOnScreen(drill);
            if (answer.isEmpty())
                break;
            typeAnswer(drill, answer);
        }
    }
    QVERIFY2(seen.size() >= 3, qPrintable(QStringList(seen.cbegin(), seen.cend()).join(u' ')));
}

QTEST_MAIN(LowVision)
#include "tst_lowvision.moc"
