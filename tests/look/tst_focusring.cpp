#include "LearnerActions.h"
#include "OracleRows.h"
#include "TableFile.h"
#include "TestProgram.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/frame/ExerciseWindow.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Relative luminance and contrast ratio as the Web Content Accessibility Guidelines define them.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb one, QRgb other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// What the learner sees of the control, with its surroundings, at the screen's pixel density.
QImage pictureOf(QWidget* control)
{
    QWidget* window = control->window();
    QApplication::processEvents();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// Presses Tab as a learner does until the control has the focus; false when Tab never reaches it.
bool tabTo(QWidget* control)
{
    // A piece of a text that is no Tab stop takes the focus from a click, as a learner gives it.
    if (!(control->focusPolicy() & Qt::TabFocus)) {
        QTest::mouseClick(control, Qt::LeftButton);
        // The caret goes after the words, where Tab puts it, so that it stands on the face.
        QTest::keyClick(control, Qt::Key_End);
        return QApplication::focusWidget() == control;
    }
    for (int press = 0; press < 80 && QApplication::focusWidget() != control; ++press)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : control->window(),
                        Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

QWidget* openWindow(TestProgram& lumex, const QString& window)
{
    if (window == QLatin1String("alap"))
        return lumex.startToChooser();
    if (window == QLatin1String("sobre")) {
        lumex.program.start();
        lumex.program.finishSplash();
        lumex.program.showAbout();
        return lumex.program.about();
    }
    for (const ExerciseRow& row : Exercises) {
        if (QString::fromUtf8(row.goToCaption).remove(u'&') == window) {
            ExerciseWindow* exercise = lumex.openFromChooser(row.exercise);
            // Started, so that its boxes take the focus.
            click(exercise, "Command1");
            return exercise;
        }
    }
    return nullptr;
}

} // namespace

// The keyboard focus is a ring two pixels wide all round the control, at 3:1 or more against the
// control unfocused and against its face, and the text inside stays where it was.
class FocusRing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyExerciseHasItsFaces();
    void ringAroundTheFocusedControl_data();
    void ringAroundTheFocusedControl();

private:
    QDir shots_;
};

void FocusRing::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // A caret that does not blink, and no pointer over a control that changes under it.
    QApplication::setCursorFlashTime(0);
    QCursor::setPos(0, 0);
    const QString path = qEnvironmentVariable("LUMEX_SCREENSHOTS", QStringLiteral("screenshots"));
    QVERIFY(QDir().mkpath(path));
    shots_ = QDir(path);
}

void FocusRing::everyExerciseHasItsFaces()
{
    const QList<QStringList> rows = readTableFile(QStringLiteral("look/focus_faces.tsv"), 4);
    QVERIFY(!rows.isEmpty());
    // Each window by the names its rows may carry: the chooser and About by theirs, an exercise
    // window by any exercise it runs (gyak1 by one of 1a, 1b, 3a, 3b).
    QList<std::pair<QString, QStringList>> windows = {{QStringLiteral("alap"), {QStringLiteral("alap")}},
                                                     {QStringLiteral("sobre"), {QStringLiteral("sobre")}}};
    for (const ExerciseWindowRow& window : ExerciseWindows) {
        QStringList runs;
        for (const ExerciseRow& row : Exercises) {
            if (row.window == window.window)
                runs << lessonName(row.exercise);
        }
        windows.append({QString::fromLatin1(window.name), runs});
    }
    QStringList missing;
    for (const auto& [window, runNames] : windows) {
        // Clang 14 does not let a lambda capture a structured binding.
        const QStringList& names = runNames;
        const bool covered = std::any_of(rows.cbegin(), rows.cend(), [&](const QStringList& row) {
            return names.contains(row.value(0));
        });
        if (!covered)
            missing << QStringLiteral("focus_faces.tsv has no row of window %1 (%2)")
                           .arg(window, names.join(u'/'));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

void FocusRing::ringAroundTheFocusedControl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("face");
    const QList<QStringList> rows = readTableFile(QStringLiteral("look/focus_faces.tsv"), 4);
    QVERIFY(!rows.isEmpty());
    for (const QStringList& row : rows)
        QTest::addRow("%s %s", qPrintable(row.at(0)), qPrintable(row.at(1)))
            << row.at(0) << row.at(1) << QColor(row.at(2));
}

void FocusRing::ringAroundTheFocusedControl()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, face);
    TestProgram lumex;
    QWidget* opened = openWindow(lumex, window);
    QVERIFY2(opened, qPrintable(window));
    // Under a window manager, a window opened just before may take the focus back a moment later:
    // the window must have held it for a while.
    opened->activateWindow();
    int polls = 0;
    QVERIFY(QTest::qWaitFor([&] {
        polls = opened->isActiveWindow() ? polls + 1 : 0;
        return polls >= 10;
    }, 10000));
    auto* target = widget(opened, control.toLatin1().constData());

    QVERIFY2(tabTo(target), "Tab does not reach the control");
    const QImage focused = pictureOf(target);
    // On to a control clear of this one, whose own ring cannot show in the picture.
    for (int press = 0; press < 80; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        QVERIFY2(now, "the window lost the focus");
        if (now != target && !now->geometry().intersects(target->geometry()))
            break;
    }
    // A window whose only control this is keeps the focus on it.
    if (target->hasFocus())
        target->clearFocus();
    QVERIFY(!target->hasFocus());
    const QImage unfocused = pictureOf(target);
    QVERIFY(focused.save(shots_.filePath(QStringLiteral("focus-%1-%2.png").arg(window, control))));
    QCOMPARE(focused.size(), unfocused.size());

    // Along every side, at least two pixels of the outermost four differ enough from the control
    // unfocused and from its face (a neighbour may overlap the edge by a pixel); inside them, every
    // pixel of text is still text (the caret may stand on the face).
    const qreal scale = focused.devicePixelRatio();
    const int thick = qCeil(2 * scale);
    const int edge = qCeil(4 * scale);
    const auto ringPixel = [&](int x, int y) {
        const QRgb seen = focused.pixel(x, y);
        return contrast(seen, unfocused.pixel(x, y)) >= 3 && contrast(seen, face.rgb()) >= 3;
    };
    const auto ringAt = [&](QPoint outermost, QPoint inwards) {
        int count = 0;
        for (int depth = 0; depth < edge; ++depth) {
            const QPoint at = outermost + depth * inwards;
            count += ringPixel(at.x(), at.y()) ? 1 : 0;
        }
        return count >= thick;
    };
    QStringList thin;
    const int right = focused.width() - 1;
    const int bottom = focused.height() - 1;
    // The corners are left to either side.
    for (int x = edge; x <= right - edge; ++x) {
        if (!ringAt({x, 0}, {0, 1}))
            thin << QStringLiteral("top at x=%1").arg(x);
        if (!ringAt({x, bottom}, {0, -1}))
            thin << QStringLiteral("bottom at x=%1").arg(x);
    }
    for (int y = edge; y <= bottom - edge; ++y) {
        if (!ringAt({0, y}, {1, 0}))
            thin << QStringLiteral("left at y=%1").arg(y);
        if (!ringAt({right, y}, {-1, 0}))
            thin << QStringLiteral("right at y=%1").arg(y);
    }
    QVERIFY2(thin.isEmpty(), qPrintable(QStringLiteral("%1 places where the ring is too thin or too faint, first %2")
                                            .arg(thin.size()).arg(thin.value(0))));

    int changedText = 0;
    const QRect inside = focused.rect().adjusted(edge, edge, -edge, -edge);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // A focused default button tints its face, and the edges of its letters with it.
            const QRgb before = unfocused.pixel(x, y);
            if (contrast(before, face.rgb()) >= 3 && contrast(focused.pixel(x, y), face.rgb()) < 3)
                ++changedText;
        }
    }
    QCOMPARE(changedText, 0);
}

QTEST_MAIN(FocusRing)
#include "tst_focusring.moc"
