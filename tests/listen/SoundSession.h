#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

// A desktop session's sound, private to a test: runtime, home, configuration and cache folders
// of its own (set in this process's environment, so that what it starts sees nothing of the
// machine's sessions), a PulseAudio server with a null sink, and the sink's monitor recorded with
// parec. speech-dispatcher, started there by the first client that asks for it, ends with the
// session, as do the sound server and the recorder. One session at a time.
class SoundSession {
public:
    struct Recording {
        double seconds = 0;   // from the first to the last sound
        double loudShare = 0; // of the samples, the share that is not silence
        // From the moment marked with markRecording() to the first sound that reached the sink,
        // as the test process sees it (within some 25 ms); negative without one.
        double secondsToSound = -1;
    };

    SoundSession();
    ~SoundSession();
    SoundSession(const SoundSession&) = delete;
    SoundSession& operator=(const SoundSession&) = delete;

    // Starts the sound server; false after a failed check.
    [[nodiscard]] bool start();
    QString path(const QString& name) const;
    // The speech server started in the session, from its pid file; 0 where none was.
    qint64 speechServerPid() const;
    // Stops the speech server (SIGTERM, waiting until it has gone).
    void stopSpeechServer();

    [[nodiscard]] bool startRecording();
    // Marks the moment from which secondsToSound is counted (a key press, a command).
    void markRecording();
    // Keeps the speech heard as build/test/listen/NAME.wav and tells its length and text.
    Recording stopRecording(const QString& name, const QString& text);

private:
    QTemporaryDir folder_;
    QProcess pulse_;
    QProcess recorder_;
    QString recordingPath_;
    // From the mark on, the recording is looked at every few milliseconds for the first sound.
    QElapsedTimer sinceMark_;
    QTimer listening_;
    qint64 lookedAt_ = 0;
    double secondsToSound_ = -1;
};

// A process the test starts ends with the test, also when the test is aborted.
void endWithTheTest(QProcess& process);
