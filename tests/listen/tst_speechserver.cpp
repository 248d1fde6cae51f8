#include "GapKeyFile.h"
#include "GapTextActions.h"
#include "LearnerActions.h"
#include "RecordingFeedback.h"
#include "SoundSession.h"

#include "ui/desktop/LazySpeech.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/program/Program.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <libspeechd.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Lumex's voice and the speech server it shares with the learner's screen reader, for real: a
// second client of the server speaks beside Lumex, as a screen reader does; the first word after
// start is timed against speech-dispatcher's own spd-say; the server is killed while Lumex speaks;
// Lumex is ended while its voice waits for a server that never answers. Each session's sound
// server and speech server are the test's own (SoundSession), and stopped by it.
class SpeechServerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void theFirstWordComesAsSoonAsSpdSaysIt();
    void anotherClientIsNeverCancelled();
    void aKilledServerIsStartedAgain();
    void aServerThatNeverAnswersNeverHoldsTheEnd_data();
    void aServerThatNeverAnswersNeverHoldsTheEnd();

private:
    using Recording = SoundSession::Recording;
    // The voice begins and comes to its end; false after a failed check.
    [[nodiscard]] bool waitUntilSpoken();

    std::unique_ptr<SoundSession> session_;
    RecordingFeedback feedback_;
    LazySpeech* speech_ = nullptr;
    QRandomGenerator random_{6};
    Program* program_ = nullptr;
};

namespace {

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
        , name_(path.toLocal8Bit())
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, name_.constData(), sizeof(address.sun_path) - 1);
        listening_ = socket_ >= 0
                     && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
                     && ::listen(socket_, 4) == 0;
    }
    ~SilentServer()
    {
        if (socket_ >= 0)
            ::close(socket_);
        ::unlink(name_.constData());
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
    QByteArray name_;
    bool listening_ = false;
};

} // namespace

void SpeechServerTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("heard on the xcb pass, with the real speech server");
}

void SpeechServerTest::cleanupTestCase()
{
    delete program_;
    delete speech_;
    session_.reset();
}

bool SpeechServerTest::waitUntilSpoken()
{
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Speaking, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Ready, 30000);
    }();
    return !QTest::currentTestFailed();
}

void SpeechServerTest::theFirstWordComesAsSoonAsSpdSaysIt()
{
    const QString word = QStringLiteral("szendvics");
    // speech-dispatcher's own client, from a cold start: no speech server runs yet.
    double bySpdSay = 0;
    {
        SoundSession cold;
        QVERIFY(cold.start());
        QVERIFY(cold.startRecording());
        QProcess spdSay;
        endWithTheTest(spdSay);
        cold.markRecording();
        spdSay.start(QStringLiteral("spd-say"), {QStringLiteral("-w"), QStringLiteral("-l"),
                                                 QStringLiteral("hu"), word});
        // Waited for with the events running: the recording is looked at meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(spdSay.state() == QProcess::NotRunning, 60000);
        bySpdSay = cold.stopRecording(QStringLiteral("first-word-spd-say"), word).secondsToSound;
        QVERIFY(bySpdSay > 0);
    }

    // Lumex, as just started, in a session of its own.
    session_ = std::make_unique<SoundSession>();
    QVERIFY(session_->start());
    speech_ = new LazySpeech;
    program_ = new Program(feedback_, *speech_, random_);
    program_->start();
    program_->finishSplash();
    ChooserWindow* chooser = program_->chooser();
    QVERIFY(chooser && QTest::qWaitForWindowActive(chooser, WindowWaitMs));
    click(chooser, rowOf(Exercise::Ex1a).chooserButton);
    ExerciseWindow* drill = program_->exerciseWindow();
    QVERIFY(drill && QTest::qWaitForWindowActive(drill, WindowWaitMs));
    click(drill, "Command1");
    QVERIFY(session_->startRecording());
    session_->markRecording();
    QTest::keyClick(drill->focusWidget(), Qt::Key_F5);
    QVERIFY(waitUntilSpoken());
    const double cold = session_->stopRecording(QStringLiteral("first-word-lumex"),
                                                widget<QLineEdit>(drill, "Text1")->text())
                            .secondsToSound;
    QVERIFY(cold > 0);

    // Warm: the voice is there.
    QVERIFY(session_->startRecording());
    session_->markRecording();
    QTest::keyClick(drill->focusWidget(), Qt::Key_F5);
    QVERIFY(waitUntilSpoken());
    const double warm = session_->stopRecording(QStringLiteral("first-word-warm"),
                                                QStringLiteral("the word again"))
                            .secondsToSound;
    QVERIFY(warm > 0);
    qInfo("first sound after: spd-say %.3f s, Lumex's first F5 %.3f s (%.2fx), warm %.3f s",
          bySpdSay, cold, cold / bySpdSay, warm);
    // The sanitizers slow Lumex's side (loading its module and the client library, the program
    // itself) and not speech-dispatcher's; hence the margin beside the factor.
    QVERIFY2(cold < 1.25 * bySpdSay + 0.4, qPrintable(QString::number(cold)));
    QVERIFY2(warm < 0.05 + 0.2, qPrintable(QString::number(warm)));
}

void SpeechServerTest::anotherClientIsNeverCancelled()
{
    if (!program_ || !program_->exerciseWindow())
        QSKIP("needs exercise 1a open");
    click(program_->exerciseWindow(), "Command8");
    ExerciseWindow* gapText = program_->exerciseWindow();
    QVERIFY(gapText && QTest::qWaitForWindowActive(gapText, WindowWaitMs));
    click(gapText, "Command1");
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
    QVERIFY(waitUntilSpoken());
    spd_close(other);
}

void SpeechServerTest::aKilledServerIsStartedAgain()
{
    ExerciseWindow* window = program_ ? program_->exerciseWindow() : nullptr;
    if (!window)
        QSKIP("needs an exercise open");
    const qint64 killed = session_->speechServerPid();
    QVERIFY(killed > 0);
    QTest::keyClick(window->focusWidget(), Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Speaking, 30000);
    QCOMPARE(::kill(pid_t(killed), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(killed), 0) != 0, 10000);
    // What was being said has ended with the server.
    QTRY_VERIFY_WITH_TIMEOUT(speech_->state() == Speech::State::Ready, 10000);

    // The next F5 starts a new server through a new connection, and is heard.
    QVERIFY(session_->startRecording());
    QTest::keyClick(window->focusWidget(), Qt::Key_F5);
    QVERIFY(waitUntilSpoken());
    const Recording again = session_->stopRecording(QStringLiteral("listen-after-kill"),
                                          QStringLiteral("the sentence, from a new server"));
    QVERIFY2(again.seconds > 0.25, qPrintable(QString::number(again.seconds)));
    QVERIFY(session_->speechServerPid() > 0 && session_->speechServerPid() != killed);
    QVERIFY(program_->exerciseWindow()->findChild<QAction*>(QStringLiteral("mnuListen"))->isEnabled());
}

void SpeechServerTest::aServerThatNeverAnswersNeverHoldsTheEnd_data()
{
    QTest::addColumn<bool>("standInServer");
    QTest::newRow("a socket that takes the connection and never replies") << false;
    QTest::newRow("a server that never finishes starting") << true;
}

void SpeechServerTest::aServerThatNeverAnswersNeverHoldsTheEnd()
{
    QFETCH(bool, standInServer);
    if (!session_) {
        session_ = std::make_unique<SoundSession>();
        QVERIFY(session_->start());
    }
    const QString address = session_->path(QStringLiteral("silent.sock"));
    const SilentServer silent(address);
    QVERIFY(silent.isListening());
    // In place of speech-dispatcher: a command that never returns, as a server that hangs while
    // it starts. It notes its pid, so that the test can stop it.
    const QString standIn = session_->path(QStringLiteral("hanging-server"));
    const QString standInPid = session_->path(QStringLiteral("hanging-server.pid"));
    QFile::remove(standInPid);
    QFile script(standIn);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 600\n").arg(standInPid).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString emptyRuntime = session_->path(QStringLiteral("no-server"));
    QVERIFY(QDir().mkpath(emptyRuntime));

    QProcess lumex;
    endWithTheTest(lumex);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (standInServer) {
        // No server runs in this runtime folder: the client library starts one.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), emptyRuntime);
        environment.insert(QStringLiteral("SPEECHD_CMD"), standIn);
    } else {
        environment.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + address);
    }
    // What is timed is the program's end, not the leak check's report after it.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    lumex.setProcessEnvironment(environment);
    lumex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lumex.start(QStringLiteral(LUMEX_SPEECH_END_PROGRAM), {});
    QVERIFY(lumex.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(lumex.canReadLine(), 60000);
    QCOMPARE(lumex.readLine().trimmed(), QByteArray("loading"));
    // The voice is waiting for the server's first reply.
    if (standInServer)
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(standInPid), 30000);
    else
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
    QFile pid(standInPid);
    if (pid.open(QIODevice::ReadOnly))
        ::kill(pid_t(pid.readAll().trimmed().toLongLong()), SIGTERM);
    QVERIFY2(ended, "Lumex is still running 2 s after End");
    qInfo("ended %lld ms after End", took);
    QCOMPARE(lumex.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lumex.exitCode(), 0);
}

QTEST_MAIN(SpeechServerTest)
#include "tst_speechserver.moc"
