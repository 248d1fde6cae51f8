#include "LearnerActions.h"
#include "RecordingFeedback.h"

#include "ui/desktop/LazySpeech.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/program/Program.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/prctl.h>
#include <cstdlib>

// Listen heard for real: Lumex speaks through speech-dispatcher's espeak-ng voice into a PulseAudio
// null sink, and the sink's monitor is recorded. The test starts a PulseAudio server, and Lumex's
// first request starts speech-dispatcher, both in a private runtime and configuration folder;
// the test stops both at its end. The recordings are kept as WAV files in build/test/listen/.
class HearTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void listenInExercise1aSpeaksTheWord();
    void listenInExercises4And5SpeaksTheSentence();

private:
    struct Recording {
        double seconds = 0;   // from the first to the last sound
        double loudShare = 0; // of the samples, the share that is not silence
    };
    void startRecording();
    // Keeps the speech heard as build/test/listen/NAME.wav and tells its length and text.
    Recording stopRecording(const QString& name, const QString& text);
    void waitUntilSpoken();

    QTemporaryDir folder_;
    QProcess pulse_;
    QProcess recorder_;
    QString recordingPath_;
    RecordingFeedback feedback_;
    LazySpeech* speech_ = nullptr;
    QRandomGenerator random_{6};
    Program* program_ = nullptr;
};

namespace {

constexpr int SampleRate = 16000;

// A server the test starts ends with the test, also when the test is aborted.
void endWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}
const QString Sink = QStringLiteral("lumex_listen");

bool speechModuleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    const QByteArray loaded = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    return loaded.contains("liblumex_speech") || loaded.contains("libspeechd");
}

// A 16-bit mono WAV file of the raw samples.
void writeWav(const QString& path, const QByteArray& samples)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(SampleRate) << quint32(SampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
}

void stopProcess(qint64 pid)
{
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (::kill(pid_t(pid), 0) == 0 && waited.elapsed() < 10000)
        QTest::qWait(50);
}

} // namespace

void HearTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("heard on the xcb pass, with the real speech server");
    QVERIFY(folder_.isValid());
    const QDir root(folder_.path());
    for (const char* sub : {"run", "home", "config", "cache"})
        QVERIFY(root.mkpath(QString::fromLatin1(sub)));
    QFile::setPermissions(root.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = root.filePath(QStringLiteral("run/pulse.sock"));
    // What Lumex and the servers it starts see: nothing of the machine's own sessions.
    qputenv("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("run")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", root.filePath(QStringLiteral("run/pulse")).toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    qunsetenv("SPEECHD_ADDRESS");

    endWithTheTest(pulse_);
    endWithTheTest(recorder_);
    pulse_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pulse_.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                  QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                  QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"),
                  QStringLiteral("-L"),
                  QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket),
                  QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=%1").arg(Sink)});
    QVERIFY2(pulse_.waitForStarted(10000), "pulseaudio does not start");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 30000);

    speech_ = new LazySpeech;
    program_ = new Program(feedback_, *speech_, random_);
}

void HearTest::cleanupTestCase()
{
    delete program_;
    delete speech_;
    // Lumex's first request started speech-dispatcher, which left its pid in the runtime folder.
    QFile pidFile(QDir(folder_.path()).filePath(QStringLiteral("run/speech-dispatcher/pid/speech-dispatcher.pid")));
    if (pidFile.open(QIODevice::ReadOnly))
        stopProcess(pidFile.readAll().trimmed().toLongLong());
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.kill();
        recorder_.waitForFinished();
    }
    if (pulse_.state() != QProcess::NotRunning) {
        pulse_.terminate();
        if (!pulse_.waitForFinished(10000))
            pulse_.kill();
        pulse_.waitForFinished();
    }
}

void HearTest::startRecording()
{
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.kill();
        recorder_.waitForFinished();
    }
    recordingPath_ = QDir(folder_.path()).filePath(QStringLiteral("recording.raw"));
    recorder_.setStandardOutputFile(recordingPath_, QIODevice::Truncate);
    recorder_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("-d"), Sink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(SampleRate),
                     QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    QVERIFY(recorder_.waitForStarted(10000));
    // parec takes a moment to connect to the server.
    QTest::qWait(500);
}

HearTest::Recording HearTest::stopRecording(const QString& name, const QString& text)
{
    // The tail of the speech leaves the sink a moment later.
    QTest::qWait(700);
    recorder_.terminate();
    recorder_.waitForFinished(10000);
    QFile raw(recordingPath_);
    if (!raw.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = raw.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    qsizetype first = -1;
    qsizetype last = -1;
    qsizetype loud = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(int(samples[i])) > 300) {
            if (first < 0)
                first = i;
            last = i;
            ++loud;
        }
    }
    const QByteArray spoken = first < 0 ? QByteArray() : bytes.mid(first * 2, (last - first + 1) * 2);
    const QString folder = qEnvironmentVariable("LUMEX_SCREENSHOTS") + QStringLiteral("/../listen");
    QDir().mkpath(folder);
    writeWav(QDir(folder).filePath(name + QStringLiteral(".wav")), spoken);
    const Recording recording{double(spoken.size() / 2) / SampleRate,
                              count ? double(loud) / double(count) : 0};
    qInfo("%s: %.2f s of speech: %s", qPrintable(name), recording.seconds, qPrintable(text));
    return recording;
}

void HearTest::waitUntilSpoken()
{
    QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Speaking, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Ready, 30000);
}

void HearTest::listenInExercise1aSpeaksTheWord()
{
    program_->start();
    program_->finishSplash();
    ChooserWindow* chooser = program_->chooser();
    QVERIFY(chooser && QTest::qWaitForWindowActive(chooser));
    click(chooser, rowOf(Exercise::Ex1a).chooserButton);
    auto* window = qobject_cast<WordDrillWindow*>(program_->exerciseWindow());
    QVERIFY(window && QTest::qWaitForWindowActive(window));
    click(window, "Command1");
    const QString word = widget<QLineEdit>(window, "Text1")->text();
    QVERIFY(!word.isEmpty());
    QVERIFY2(!speechModuleLoaded(), "the speech module is loaded before the learner asks");

    startRecording();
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
    waitUntilSpoken();
    heartbeat.stop();
    QVERIFY2(longestPause < 1500, qPrintable(QString::number(longestPause)));
    QVERIFY(speechModuleLoaded());

    const Recording recording = stopRecording(QStringLiteral("listen-1a"), word);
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
    QVERIFY(QTest::qWaitForWindowActive(sentenceDrill));
    click(sentenceDrill, "Command1");
    const QString sentence = widget<QLabel>(sentenceDrill, "Label3")->text();
    QVERIFY(!sentence.isEmpty());
    startRecording();
    QTest::keyClick(sentenceDrill->focusWidget(), Qt::Key_F5);
    waitUntilSpoken();
    const Recording sentenceHeard = stopRecording(QStringLiteral("listen-4"), sentence);
    QVERIFY(sentenceHeard.seconds > 0.5 && sentenceHeard.seconds < 8.0);

    click(sentenceDrill, "Command8");
    auto* gapText = program_->exerciseWindow();
    QVERIFY(QTest::qWaitForWindowActive(gapText));
    click(gapText, "Command1");
    startRecording();
    QTest::keyClick(gapText->focusWidget(), Qt::Key_F5);
    waitUntilSpoken();
    // The first gap, still empty, stands in "Külföldi mérnök."
    const Recording gapSentence = stopRecording(QStringLiteral("listen-5"),
                                                QStringLiteral("the sentence of gap 0"));
    QVERIFY(gapSentence.seconds > 0.5 && gapSentence.seconds < 8.0);

    // Pressed again while it speaks, Listen starts again: the sentence is heard once more from
    // its beginning after the part already said, not twice over.
    startRecording();
    QTest::keyClick(gapText->focusWidget(), Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Speaking, 30000);
    QTest::qWait(300);
    QTest::keyClick(gapText->focusWidget(), Qt::Key_F5);
    QTest::qWait(300);
    waitUntilSpoken();
    const Recording again = stopRecording(QStringLiteral("listen-5-again"),
                                          QStringLiteral("the same, begun again"));
    QVERIFY2(again.seconds > gapSentence.seconds && again.seconds < gapSentence.seconds + 1.2,
             qPrintable(QString::number(again.seconds)));
}

QTEST_MAIN(HearTest)
#include "tst_hear.moc"
