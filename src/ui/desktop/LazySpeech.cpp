#include "ui/desktop/LazySpeech.h"

#include "ui/desktop/SpeechEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Installed beside the program's own libraries: /usr/bin/lumex finds /usr/lib/lumex/speech/, and
// the build tree keeps the same layout.
QString speechModulePath()
{
    return QCoreApplication::applicationDirPath()
           + QStringLiteral("/../lib/lumex/speech/liblumex_speech.so");
}

// Whether speech-dispatcher's client library will find a server: one that runs, or the command
// it starts one with (SPEECHD_CMD, else the server by its full path, whatever PATH holds).
bool speechServerWithinReach()
{
    if (qEnvironmentVariableIsSet("SPEECHD_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()
        && QFileInfo::exists(runtime + QStringLiteral("/speech-dispatcher/speechd.sock")))
        return true;
    QString command = qEnvironmentVariable("SPEECHD_CMD");
    if (command.isEmpty())
        command = QStringLiteral("/usr/bin/speech-dispatcher");
    if (!command.contains(u'/'))
        return !QStandardPaths::findExecutable(command).isEmpty();
    return QFileInfo(command).isExecutable();
}

SpeechEngine* makeEngine(const SpeakingChanged& speakingChanged)
{
    QLibrary module(speechModulePath());
    // The voice's code stays loaded until the program ends.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto create =
        reinterpret_cast<CreateSpeechEngine>(module.resolve(CreateSpeechEngineSymbol));
    return create ? create(speakingChanged) : nullptr;
}

// How long the program's end waits for the voice to stop and close its connection.
constexpr std::chrono::milliseconds ClosingTime{500};
// How often the voice looks whether its server is still there while it waits.
constexpr std::chrono::milliseconds WatchInterval{500};

} // namespace

// What the program and the voice's thread share. The thread holds it as long as it runs, which
// may be longer than the program's speech when the server never answers.
struct SpeechLine {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    // The text asked for last and not yet handed to the voice: a newer request replaces it.
    QString text;
    bool stopping = false;
    // Until the thread starts, there is none to wait for.
    bool finished = true;
    // Gone once the program's speech has ended; what the thread reports then is dropped.
    LazySpeech* owner = nullptr;

    void report(std::function<void(LazySpeech&)> step)
    {
        const std::lock_guard lock(mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, [owner = owner, step] { step(*owner); },
                                      Qt::QueuedConnection);
    }
};

LazySpeech::LazySpeech()
    : line_(std::make_shared<SpeechLine>())
{
    line_->owner = this;
}

LazySpeech::~LazySpeech()
{
    std::unique_lock lock(line_->mutex);
    line_->owner = nullptr;
    line_->stopping = true;
    line_->wake.notify_one();
    // A voice that is still being made, or whose server hangs, is left to its thread.
    line_->done.wait_for(lock, ClosingTime, [this] { return line_->finished; });
}

void LazySpeech::speak(const QString& text, QLocale::Language language)
{
    if (language != QLocale::Hungarian || text.isEmpty())
        return;
    switch (state()) {
    case State::Unavailable:
        return;
    case State::NotLoaded:
        load();
        break;
    case State::Loading:
    case State::Ready:
    case State::Speaking:
        break;
    }
    const std::lock_guard lock(line_->mutex);
    line_->text = text;
    line_->wake.notify_one();
}

void LazySpeech::checkInstalled()
{
    if (state() != State::NotLoaded)
        return;
    if (!QFileInfo::exists(speechModulePath()) || !speechServerWithinReach())
        setState(State::Unavailable);
}

void LazySpeech::load()
{
    setState(State::Loading);
    line_->finished = false;
    std::thread([line = line_] {
        std::unique_ptr<SpeechEngine> engine(makeEngine([line](bool speaking) {
            line->report([speaking](LazySpeech& speech) { speech.speakingChanged(speaking); });
        }));
        const bool available = engine != nullptr;
        line->report([available](LazySpeech& speech) { speech.loaded(available); });
        while (engine) {
            std::unique_lock lock(line->mutex);
            if (!line->wake.wait_for(lock, WatchInterval, [&] {
                    return line->stopping || !line->text.isNull();
                })) {
                lock.unlock();
                engine->watchServer();
                continue;
            }
            if (line->stopping)
                break;
            const QString text = std::exchange(line->text, QString());
            lock.unlock();
            if (!engine->say(text)) {
                // The server has gone and no new one starts.
                line->report([](LazySpeech& speech) { speech.loaded(false); });
                break;
            }
        }
        engine.reset();
        const std::lock_guard lock(line->mutex);
        line->finished = true;
        line->done.notify_all();
    }).detach();
}

void LazySpeech::loaded(bool available)
{
    setState(available ? State::Ready : State::Unavailable);
}

void LazySpeech::speakingChanged(bool speaking)
{
    if (state() == State::Ready || state() == State::Speaking)
        setState(speaking ? State::Speaking : State::Ready);
}
