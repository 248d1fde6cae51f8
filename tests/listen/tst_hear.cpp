#include "GapKeyFile.h"
#include "GapTextActions.h"
#include "LearnerActions.h"
#include "RecordingFeedback.h"

#include "ui/desktop/LazySpeech.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/program/Program.h"

#include <QAction>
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
#include <cstdlib>
#include <cstring>
#include <libspeechd.h>
#include <mutex>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Listen heard for real: Lumex speaks through speech-dispatcher's espeak-ng voice into a PulseAudio
// null sink, and the sink's monitor is recorded. The test starts a PulseAudio server, and Lumex's
// first request starts speech-dispatcher, both in a private runtime and configuration folder;
// the test stops both at its end. The recordings are kept as WAV files in build/test/listen/.
// Beside Lumex's voice a second client of the server speaks, as a screen reader does; the server
// is killed while Lumex speaks; and Lumex is ended while its voice waits for a server that never
// answers.
class HearTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void listenInExercise1aSpeaksTheWord();
    void listenInExercises4And5SpeaksTheSentence();
    void anotherClientIsNeverCancelled();
    void aKilledServerIsStartedAgain();
    void aServerThatNeverAnswersNeverHoldsTheEnd();

private:
    struct Recording {
        double seconds = 0;   // from the first to the last sound
        double loudShare = 0; // of the samples, the share that is not silence
    };
    void startRecording();
    // Keeps the speech heard as build/test/listen/NAME.wav and tells its length and text.
    Recording stopRecording(const QString& name, const QString& text);
    void waitUntilSpoken();
    qint64 serverPid() const;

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
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("liblumex_speech");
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

// What the server tells the test's own client about its messages, as a screen reader hears it.
struct OtherClient {
    std::mutex mutex;
    QList<QPair<size_t, SPDNotificationType>> events;

    static OtherClient& heard()
    {
        static OtherClient client;
        return client;
    }
    static void record(size_t message, size_t, SPDNotificationType type)
    {
        const std::lock_guard lock(heard().mutex);
        heard().events.append({message, type});
    }
    // How the message ended: SPD_EVENT_END, SPD_EVENT_CANCEL, or SPD_EVENT_BEGIN while it speaks.
    SPDNotificationType last(size_t message)
    {
        const std::lock_guard lock(mutex);
        SPDNotificationType found = SPD_EVENT_INDEX_MARK;
        for (const auto& [id, type] : events) {
            if (id == message)
                found = type;
        }
        return found;
    }
};

// A socket where a speech server should be, that takes connections and never replies.
class SilentServer {
public:
    explicit SilentServer(const QString& path)
        : socket_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
        listening_ = socket_ >= 0
                     && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
                     && ::listen(socket_, 4) == 0;
    }
    ~SilentServer()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }
    bool isListening() const { return listening_; }
    // A client has connected (the kernel took it; nobody ever answers).
    bool isCalled() const
    {
        pollfd waiting{socket_, POLLIN, 0};
        return ::poll(&waiting, 1, 0) == 1;
    }

private:
    int socket_;
    bool listening_ = false;
};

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
    stopProcess(serverPid());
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

qint64 HearTest::serverPid() const
{
    QFile pidFile(QDir(folder_.path()).filePath(
        QStringLiteral("run/speech-dispatcher/pid/speech-dispatcher.pid")));
    return pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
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

void HearTest::anotherClientIsNeverCancelled()
{
    ExerciseWindow* gapText = program_->exerciseWindow();
    if (!gapText || gapText->objectName() != QLatin1String("gyak5"))
        QSKIP("needs exercise 5 open");
    // A screen reader's client: speech-dispatcher's own library, at the priority Orca speaks.
    char* error = nullptr;
    SPDConnection* other =
        spd_open2("reader", "main", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
    std::free(error);
    QVERIFY2(other, "the test's client cannot reach the speech server");
    other->callback_begin = other->callback_end = other->callback_cancel = OtherClient::record;
    spd_set_notification_on(other, SPD_BEGIN);
    spd_set_notification_on(other, SPD_END);
    spd_set_notification_on(other, SPD_CANCEL);
    spd_set_language(other, "en");
    const int message = spd_say(other, SPD_MESSAGE,
                                "This is the screen reader reading a long sentence to the learner, "
                                "and it goes on for a good while before it comes to its end.");
    QVERIFY(message > 0);
    QTRY_COMPARE_WITH_TIMEOUT(OtherClient::heard().last(size_t(message)), SPD_EVENT_BEGIN, 30000);

    // Meanwhile a right answer is spoken, then Listen, twice.
    chooseMenu(gapText, "mnuSpeakAnswers");
    QVERIFY(answerFocusedGap(gapText, 5, readGapKeys(5).keys.at(0)));
    QTest::keyClick(gapText->focusWidget(), Qt::Key_F5);
    QTest::qWait(200);
    QTest::keyClick(gapText->focusWidget(), Qt::Key_F5);
    chooseMenu(gapText, "mnuSpeakAnswers");

    QTRY_VERIFY_WITH_TIMEOUT(OtherClient::heard().last(size_t(message)) != SPD_EVENT_BEGIN, 60000);
    QCOMPARE(OtherClient::heard().last(size_t(message)), SPD_EVENT_END);
    // Lumex's own speech came after it, whole.
    waitUntilSpoken();
    spd_close(other);
}

void HearTest::aKilledServerIsStartedAgain()
{
    ExerciseWindow* window = program_->exerciseWindow();
    if (!window)
        QSKIP("needs an exercise open");
    const qint64 killed = serverPid();
    QVERIFY(killed > 0);
    QTest::keyClick(window->focusWidget(), Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Speaking, 30000);
    QCOMPARE(::kill(pid_t(killed), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(killed), 0) != 0, 10000);

    // The next F5 starts a new server through a new connection, and is heard.
    startRecording();
    QTest::keyClick(window->focusWidget(), Qt::Key_F5);
    waitUntilSpoken();
    const Recording again = stopRecording(QStringLiteral("listen-after-kill"),
                                          QStringLiteral("the sentence, from a new server"));
    QVERIFY2(again.seconds > 0.25, qPrintable(QString::number(again.seconds)));
    QVERIFY(serverPid() > 0 && serverPid() != killed);
    QVERIFY(program_->exerciseWindow()->findChild<QAction*>(QStringLiteral("mnuListen"))->isEnabled());
}

void HearTest::aServerThatNeverAnswersNeverHoldsTheEnd()
{
    const QString address = QDir(folder_.path()).filePath(QStringLiteral("silent.sock"));
    const SilentServer silent(address);
    QVERIFY(silent.isListening());
    QProcess lumex;
    endWithTheTest(lumex);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + address);
    // What is timed is the program's end, not the leak check's report after it.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    lumex.setProcessEnvironment(environment);
    lumex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lumex.start(QStringLiteral(LUMEX_SPEECH_END_PROGRAM), {});
    QVERIFY(lumex.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(lumex.canReadLine(), 60000);
    QCOMPARE(lumex.readLine().trimmed(), QByteArray("loading"));
    // The voice is waiting for the server's first reply.
    QTRY_VERIFY_WITH_TIMEOUT(silent.isCalled(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(lumex.canReadLine(), 30000);
    QCOMPARE(lumex.readLine().trimmed(), QByteArray("ending"));
    QElapsedTimer ending;
    ending.start();
    const bool ended = lumex.waitForFinished(2000);
    const qint64 took = ending.elapsed();
    if (!ended) {
        lumex.kill();
        lumex.waitForFinished();
    }
    QVERIFY2(ended, "Lumex is still running 2 s after End");
    qInfo("ended %lld ms after End", took);
    QCOMPARE(lumex.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lumex.exitCode(), 0);
}

QTEST_MAIN(HearTest)
#include "tst_hear.moc"
