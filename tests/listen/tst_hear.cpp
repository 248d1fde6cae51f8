#include "LearnerActions.h"
#include "RecordingFeedback.h"
#include "SoundSession.h"

#include "ui/desktop/LazySpeech.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/program/Program.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Listen heard for real: Lumex speaks through speech-dispatcher's espeak-ng voice into a PulseAudio
// null sink, and the sink's monitor is recorded. The test starts a PulseAudio server, and Lumex's
// first request starts speech-dispatcher, both in a private session (SoundSession); the test
// stops both at its end. The recordings are kept as WAV files in build/test/listen/.
class HearTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void listenInExercise1aSpeaksTheWord();
    void listenInExercises4And5SpeaksTheSentence();

private:
    using Recording = SoundSession::Recording;
    // The voice begins and comes to its end; false after a failed check.
    [[nodiscard]] bool waitUntilSpoken();

    SoundSession session_;
    RecordingFeedback feedback_;
    LazySpeech* speech_ = nullptr;
    QRandomGenerator random_{6};
    Program* program_ = nullptr;
};

namespace {

bool speechModuleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("liblumex_speech");
}

} // namespace

void HearTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("heard on the xcb pass, with the real speech server");
    QVERIFY(session_.start());
    speech_ = new LazySpeech;
    program_ = new Program(feedback_, *speech_, random_);
}

void HearTest::cleanupTestCase()
{
    delete program_;
    delete speech_;
}

bool HearTest::waitUntilSpoken()
{
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Speaking, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Ready, 30000);
    }();
    return !QTest::currentTestFailed();
}

void HearTest::listenInExercise1aSpeaksTheWord()
{
    program_->start();
    program_->finishSplash();
    ChooserWindow* chooser = program_->chooser();
    QVERIFY(chooser && QTest::qWaitForWindowActive(chooser, WindowWaitMs));
    click(chooser, rowOf(Exercise::Ex1a).chooserButton);
    auto* window = qobject_cast<WordDrillWindow*>(program_->exerciseWindow());
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    const QString word = widget<QLineEdit>(window, "Text1")->text();
    QVERIFY(!word.isEmpty());
    QVERIFY2(!speechModuleLoaded(), "the speech module is loaded before the learner asks");

    QVERIFY(session_.startRecording());
    // F5 comes back at once, while speech-dispatcher starts, and the window answers input.
    QElapsedTimer pressed;
    pressed.start();
    QTest::keyClick(window->focusWidget(), Qt::Key_F5);
    QCOMPARE(speech_->state(), Speech::State::Loading);
    QVERIFY2(pressed.elapsed() < 1000, qPrintable(QString::number(pressed.elapsed())));
    qint64 longestPause = 0;
    qint64 lastTick = pressed.elapsed();
    QTimer heartbeat;
    connect(&heartbeat, &QTimer::timeout, this, [&] {
        longestPause = qMax(longestPause, pressed.elapsed() - lastTick);
        lastTick = pressed.elapsed();
    });
    heartbeat.start(20);
    auto* suffix = widget<QLineEdit>(window, "Text2");
    typeOnEnglishKeyboard(suffix, QStringLiteral("ok"));
    QCOMPARE(suffix->text(), QStringLiteral("ok"));
    QVERIFY(waitUntilSpoken());
    heartbeat.stop();
    QVERIFY2(longestPause < 1500, qPrintable(QString::number(longestPause)));
    QVERIFY(speechModuleLoaded());

    const Recording recording = session_.stopRecording(QStringLiteral("listen-1a"), word);
    // One short word: speech, not silence, of a word's length.
    QVERIFY2(recording.seconds > 0.25 && recording.seconds < 3.0, qPrintable(word));
    QVERIFY(recording.loudShare > 0.02);
}

void HearTest::listenInExercises4And5SpeaksTheSentence()
{
    if (!program_->exerciseWindow())
        QSKIP("needs exercise 1a open");
    click(program_->exerciseWindow(), "Command15");
    auto* sentenceDrill = program_->exerciseWindow();
    QVERIFY(QTest::qWaitForWindowActive(sentenceDrill, WindowWaitMs));
    click(sentenceDrill, "Command1");
    const QString sentence = widget<QLabel>(sentenceDrill, "Label3")->text();
    QVERIFY(!sentence.isEmpty());
    QVERIFY(session_.startRecording());
    QTest::keyClick(sentenceDrill->focusWidget(), Qt::Key_F5);
    QVERIFY(waitUntilSpoken());
    const Recording sentenceHeard = session_.stopRecording(QStringLiteral("listen-4"), sentence);
    QVERIFY(sentenceHeard.seconds > 0.5 && sentenceHeard.seconds < 8.0);

    click(sentenceDrill, "Command8");
    auto* gapText = program_->exerciseWindow();
    QVERIFY(QTest::qWaitForWindowActive(gapText, WindowWaitMs));
    click(gapText, "Command1");
    QVERIFY(session_.startRecording());
    QTest::keyClick(gapText->focusWidget(), Qt::Key_F5);
    QVERIFY(waitUntilSpoken());
    // The first gap, still empty, stands in "Külföldi mérnök."
    const Recording gapSentence = session_.stopRecording(QStringLiteral("listen-5"),
                                                QStringLiteral("the sentence of gap 0"));
    QVERIFY(gapSentence.seconds > 0.5 && gapSentence.seconds < 8.0);

    // Pressed again while it speaks, Listen starts again: the sentence is heard once more from
    // its beginning after the part already said, not twice over.
    QVERIFY(session_.startRecording());
    QTest::keyClick(gapText->focusWidget(), Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Speaking, 30000);
    QTest::qWait(300);
    QTest::keyClick(gapText->focusWidget(), Qt::Key_F5);
    QTest::qWait(300);
    QVERIFY(waitUntilSpoken());
    const Recording again = session_.stopRecording(QStringLiteral("listen-5-again"),
                                          QStringLiteral("the same, begun again"));
    QVERIFY2(again.seconds > gapSentence.seconds && again.seconds < gapSentence.seconds + 1.2,
             qPrintable(QString::number(again.seconds)));
}

QTEST_MAIN(HearTest)
#include "tst_hear.moc"
