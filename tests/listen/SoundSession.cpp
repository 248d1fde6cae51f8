/*
 * Runs a private PulseAudio server, records its null sink through parec and turns what was heard
 * into a WAV file and a few measures. start() comes first, since it sets the environment the later
 * processes inherit; then each recording goes through startRecording(), markRecording() where the
 * delay matters, and stopRecording(). They meet in one raw file: parec writes it, a timer scans
 * its new bytes for the first sound, and stopRecording() reads it whole. The waits use
 * QTest::qWait() where that timer has to keep running.
 */
#include "SoundSession.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>

namespace {

// Passed to parec, written into the WAV header and used to turn samples into seconds, so all three
// must share it.
constexpr int SampleRate = 16000;
const QString Sink = QStringLiteral("lumex_listen");

// A 16-bit mono WAV file of the raw samples.
bool writeWav(const QString& path, const QByteArray& samples)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The bytes after this field: 36 of header and the samples. One second of sound is 32000
    // bytes, so 32036.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(SampleRate) << quint32(SampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    // Raw writing adds no length prefix and swaps no bytes; parec already delivers little-endian
    // samples.
    out.writeRawData(samples.constData(), int(samples.size()));
    return true;
}

void stopProcess(qint64 pid)
{
    // To kill(), zero or a negative number means a process group, and speechServerPid() gives 0
    // without a pid file.
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer waited;
    waited.start();
    // Signal 0 only asks whether the process exists. This one is no QProcess of ours, so there is
    // no waitForFinished() for it; the wait gives up after 10 s.
    while (::kill(pid_t(pid), 0) == 0 && waited.elapsed() < 10000)
        QTest::qWait(50);
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished();
}

} // namespace

void endWithTheTest(QProcess& process)
{
    // Runs in the child before exec, so it has to be set before start(). The kernel then sends
    // SIGTERM when the starting thread ends, even if no destructor runs.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

SoundSession::SoundSession()
{
    endWithTheTest(pulse_);
    endWithTheTest(recorder_);
    listening_.setInterval(5);
    QObject::connect(&listening_, &QTimer::timeout, [this] {
        QFile raw(recordingPath_);
        if (!raw.open(QIODevice::ReadOnly) || !raw.seek(lookedAt_))
            return;
        const QByteArray bytes = raw.read(raw.size() - lookedAt_);
        // Only whole samples are consumed: of 5 new bytes 4 count, and the fifth is read again at
        // the next tick with its other half.
        const qsizetype whole = bytes.size() / 2 * 2;
        lookedAt_ += whole;
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        for (qsizetype i = 0; i < whole / 2; ++i) {
            if (std::abs(int(samples[i])) > 300) {
                secondsToSound_ = double(sinceMark_.elapsed()) / 1000;
                // Stopping here keeps the first sound's time from being overwritten by later ones.
                listening_.stop();
                return;
            }
        }
    });
}

SoundSession::~SoundSession()
{
    // The clients go before the sound server they use. The pid file is still there, as folder_ is
    // removed only after this body.
    stopSpeechServer();
    stop(recorder_);
    stop(pulse_);
}

QString SoundSession::path(const QString& name) const
{
    return QDir(folder_.path()).filePath(name);
}

bool SoundSession::start()
{
    if (!folder_.isValid())
        return false;
    const QDir root(folder_.path());
    for (const char* sub : {"run", "home", "config", "cache"}) {
        if (!root.mkpath(QString::fromLatin1(sub)))
            return false;
    }
    QFile::setPermissions(path(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = path(QStringLiteral("run/pulse.sock"));
    qputenv("HOME", path(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", path(QStringLiteral("run")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", path(QStringLiteral("run/pulse")).toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    // Either variable would lead the speech client away from this session's own socket or to
    // another server command.
    qunsetenv("SPEECHD_ADDRESS");
    qunsetenv("SPEECHD_CMD");

    pulse_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without the default script only the two modules named here load. Staying in the foreground
    // keeps the server a child that stop() can end, and it does not quit while idle.
    pulse_.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                  QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                  QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"),
                  QStringLiteral("-L"),
                  QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket),
                  QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=%1").arg(Sink)});
    if (!pulse_.waitForStarted(10000)) {
        qWarning("pulseaudio does not start");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // A started process is not yet a listening one; the socket file shows that clients can
    // connect.
    while (!QFile::exists(socket) && waited.elapsed() < 30000)
        QTest::qWait(50);
    return QFile::exists(socket);
}

qint64 SoundSession::speechServerPid() const
{
    QFile pidFile(path(QStringLiteral("run/speech-dispatcher/pid/speech-dispatcher.pid")));
    return pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
}

void SoundSession::stopSpeechServer()
{
    stopProcess(speechServerPid());
}

bool SoundSession::startRecording()
{
    // QProcess cannot start again while it runs, and two recorders must not write one file.
    stop(recorder_);
    recordingPath_ = path(QStringLiteral("recording.raw"));
    listening_.stop();
    secondsToSound_ = -1;
    recorder_.setStandardOutputFile(recordingPath_, QIODevice::Truncate);
    recorder_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("-d"), Sink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(SampleRate),
                     QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    if (!recorder_.waitForStarted(10000))
        return false;
    // parec takes a moment to connect to the server.
    QTest::qWait(500);
    return true;
}

void SoundSession::markRecording()
{
    // parec writes what reaches the sink as it comes, and nothing while the sink is silent.
    lookedAt_ = QFileInfo(recordingPath_).size() / 2 * 2;
    // The offset above is rounded down to a whole sample, 4001 to 4000, and sound before it is not
    // counted.
    sinceMark_.start();
    listening_.start();
}

SoundSession::Recording SoundSession::stopRecording(const QString& name, const QString& text)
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
    // Both ends belong to the speech: first 100 and last 299 give 200 samples, 400 bytes. Pauses
    // between them stay in.
    const QByteArray spoken = first < 0 ? QByteArray() : bytes.mid(first * 2, (last - first + 1) * 2);
    const QString folder = qEnvironmentVariable("LUMEX_SCREENSHOTS") + QStringLiteral("/../listen");
    QDir().mkpath(folder);
    writeWav(QDir(folder).filePath(name + QStringLiteral(".wav")), spoken);
    // The loud share is taken of the whole recording, with the silence around the speech; an empty
    // recording gives 0.
    Recording recording{double(spoken.size() / 2) / SampleRate,
                        count ? double(loud) / double(count) : 0};
    // The timer ran on through the wait above, so a late first sound could still be timed.
    listening_.stop();
    recording.secondsToSound = secondsToSound_;
    qInfo("%s: %.2f s of speech: %s", qPrintable(name), recording.seconds, qPrintable(text));
    return recording;
}
