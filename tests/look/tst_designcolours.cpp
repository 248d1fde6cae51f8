#include "GapKeyFile.h"
#include "GapTextActions.h"
#include "GapTextCases.h"
#include "LearnerActions.h"
#include "TableFile.h"
#include "TestProgram.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/ChooserWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

namespace {

// How far a colour seen on the screen may lie from the design's, in any channel: the text's
// core is drawn in its colour, its edges are blended with the face.
constexpr int TextTolerance = 40;

const QString OracleFile = QStringLiteral("design_colours.tsv");

struct Designed {
    // Invalid where the style shades the face (a button the design gives no colour).
    QColor face;
    // Invalid where the control shows no text in that state.
    QColor text;
};

int distance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// The controls of a design that show a face or a text.
bool isDesignControl(const QWidget* control)
{
    if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_")
        || !control->isVisible())
        return false;
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)
           || qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control)
           || qobject_cast<const QComboBox*>(control);
}

QString shownText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* history = qobject_cast<const QPlainTextEdit*>(control))
        return history->toPlainText();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    return {};
}

// The control's inside as its window shows it, clear of its frame and the style's outline.
QImage insideOf(QWidget* control)
{
    QWidget* window = control->window();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    const QImage picture =
        window->grab(place.adjusted(3, 3, -3, -3)).toImage().convertToFormat(QImage::Format_RGB32);
    return picture;
}

// The colour that covers most of the picture: the control's face; invalid where no colour covers
// as much as a third of it, as on a face the style shades from top to bottom.
QColor faceOf(const QImage& inside)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < inside.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(inside.constScanLine(y));
        for (int x = 0; x < inside.width(); ++x)
            ++counts[line[x] & 0xFFFFFF];
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (each.value() > mostCount) {
            most = each.key();
            mostCount = each.value();
        }
    }
    if (mostCount * 3 < inside.width() * inside.height())
        return {};
    return QColor(most);
}

// The colour that lies farthest from the face: the core of the text.
QColor textOf(const QImage& inside, const QColor& face)
{
    QColor farthest = face;
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 0; x < inside.width(); ++x) {
            const QColor seen = inside.pixelColor(x, y);
            if (distance(seen, face) > distance(farthest, face))
                farthest = seen;
        }
    }
    return farthest;
}

QColor colourCell(const QString& cell)
{
    return cell == u"-" || cell == u"shaded" ? QColor() : QColor(cell);
}

// The rows of design_colours.tsv: (window, state, control) -> face and text.
QHash<QString, Designed> readDesignedColours()
{
    QHash<QString, Designed> designed;
    for (const QStringList& row : readTableFile(QFINDTESTDATA(OracleFile), 5)) {
        designed.insert(row.at(0) + u' ' + row.at(1) + u' ' + row.at(2),
                        {colourCell(row.at(3)), colourCell(row.at(4))});
    }
    return designed;
}

using Opening = std::function<QWidget*(TestProgram&)>;

QWidget* openExercise(TestProgram& lumex, Exercise exercise)
{
    ExerciseWindow* window = lumex.openFromChooser(exercise);
    if (window)
        click(window, "Command1");
    return window;
}

// Every gap of the text answered with its key.
QWidget* solveGapText(TestProgram& lumex, const GapTextCase& text)
{
    QWidget* window = openExercise(lumex, text.exercise);
    const QStringList keys = readGapKeys(text.number, QStringLiteral("Karin")).keys;
    if (!window || keys.size() != text.gapCount)
        return nullptr;
    for (int gap = 0; gap < text.gapCount; ++gap) {
        if (!answerGap(window, text.number, gap, keys.at(gap)))
            return nullptr;
    }
    return window;
}

} // namespace

Q_DECLARE_METATYPE(Opening)

// Every colour of every window's design as the learner sees it, from pictures of the controls:
// the face and the text of each control, before and after its state changes (a gap solved), and
// the classic palette's where a design gives none, against design_colours.tsv, the designs'
// values as the lesson gives them.
class DesignColours : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlShowsItsDesignedColours_data();
    void everyControlShowsItsDesignedColours();
};

void DesignColours::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setCursorFlashTime(0);
}

void DesignColours::everyControlShowsItsDesignedColours_data()
{
    QTest::addColumn<Opening>("open");
    QTest::newRow("alap opened") << Opening([](TestProgram& lumex) -> QWidget* {
        return lumex.startToChooser();
    });
    QTest::newRow("sobre opened") << Opening([](TestProgram& lumex) -> QWidget* {
        lumex.startToChooser();
        lumex.program.showAbout();
        return lumex.program.about();
    });
    // Each window once, with the first exercise it runs, started.
    for (const ExerciseWindowRow& window : ExerciseWindows) {
        const auto runs = std::find_if(std::begin(Exercises), std::end(Exercises),
                                       [&](const ExerciseRow& row) { return row.window == window.window; });
        const Exercise exercise = runs->exercise;
        QTest::addRow("%s started", window.name) << Opening(
            [exercise](TestProgram& lumex) { return openExercise(lumex, exercise); });
    }
    for (const GapTextCase& text : gapTextCases()) {
        QTest::addRow("%s solved", text.windowName) << Opening(
            [&text](TestProgram& lumex) { return solveGapText(lumex, text); });
    }
}

void DesignColours::everyControlShowsItsDesignedColours()
{
    QFETCH(Opening, open);
    const QStringList tag = QString::fromLatin1(QTest::currentDataTag()).split(u' ');
    const QHash<QString, Designed> designed = readDesignedColours();
    QVERIFY2(!designed.isEmpty(), qPrintable(OracleFile + QStringLiteral(" could not be read")));
    TestProgram lumex;
    QWidget* window = open(lumex);
    QVERIFY(window && QTest::qWaitForWindowExposed(window, WindowWaitMs));
    // No focus ring, no caret: the colours of the design alone.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    QApplication::processEvents();

    QStringList wrong;
    int compared = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!isDesignControl(control))
            continue;
        ++compared;
        const QString key = tag.at(0) + u' ' + tag.at(1) + u' ' + control->objectName();
        const QImage inside = insideOf(control);
        const QColor flatFace = faceOf(inside);
        const bool isShaded = !flatFace.isValid();
        // A shaded face is told from the text by its left edge.
        const QColor face = isShaded ? inside.pixelColor(0, inside.height() / 2) : flatFace;
        const bool hasText = !shownText(control).trimmed().isEmpty();
        const QColor text = hasText ? textOf(inside, face) : QColor();
        if (!designed.contains(key)) {
            wrong << QStringLiteral("%1 has no row of %2 (shown: %3\t%4)")
                         .arg(OracleFile, key, isShaded ? QStringLiteral("shaded") : face.name(),
                              hasText ? text.name() : QStringLiteral("-"));
            continue;
        }
        const Designed expected = designed.value(key);
        if (isShaded != !expected.face.isValid())
            wrong << QStringLiteral("%1: %2, designed %3")
                         .arg(key, isShaded ? QStringLiteral("shaded") : QStringLiteral("flat"),
                              expected.face.isValid() ? expected.face.name() : QStringLiteral("shaded"));
        else if (!isShaded && face != expected.face)
            wrong << QStringLiteral("%1: face %2, designed %3").arg(key, face.name(), expected.face.name());
        if (hasText != expected.text.isValid())
            wrong << QStringLiteral("%1: %2, designed %3")
                         .arg(key, hasText ? QStringLiteral("a text") : QStringLiteral("no text"),
                              expected.text.isValid() ? expected.text.name() : QStringLiteral("none"));
        else if (hasText && distance(text, expected.text) > TextTolerance)
            wrong << QStringLiteral("%1: text %2, designed %3").arg(key, text.name(), expected.text.name());
    }
    // And every row of the file for this window and state has its control on show.
    const QString prefix = tag.at(0) + u' ' + tag.at(1) + u' ';
    for (auto each = designed.cbegin(); each != designed.cend(); ++each) {
        if (!each.key().startsWith(prefix))
            continue;
        auto* control = window->findChild<QWidget*>(each.key().mid(prefix.size()));
        if (!control || !isDesignControl(control))
            wrong << QStringLiteral("%1: no such control on show").arg(each.key());
    }
    QVERIFY(compared > 0);
    for (const QString& each : wrong)
        qWarning("%s", qPrintable(each));
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 colours are not the design's, the first: %2")
                                             .arg(wrong.size())
                                             .arg(wrong.value(0))));
}

QTEST_MAIN(DesignColours)
#include "tst_designcolours.moc"
