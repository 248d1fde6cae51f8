/*
 * Loads a speech module on a thread of its own and passes texts to it, with the state deciding
 * what each request does. The first Hungarian text is kept in waiting_ and starts the thread; the
 * worker loads the module there and reports back through a signal, after which the kept text is
 * spoken. Later texts go straight to the worker. The state and waiting_ are touched only on the
 * LazySpeech side, the engine only by the worker.
 */
#include "ui/desktop/LazySpeech.h"

#include "ui/desktop/SpeechEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QThread>
#include <memory>

namespace {

// Installed beside the program's own libraries: /usr/bin/lumex finds /usr/lib/lumex/speech/, and
// the build tree keeps the same layout.
QString speechModulePath()
{
    return QCoreApplication::applicationDirPath()
           + QStringLiteral("/../lib/lumex/speech/liblumex_speech.so");
}

QString speechdPluginPath()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath)
           + QStringLiteral("/texttospeech/libqtexttospeech_speechd.so");
}

} // namespace

// Lives on the speech thread: loads the module, makes the voice there and speaks through it.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    void load()
    {
        QLibrary module(speechModulePath());
        // The voice's code stays loaded until the program ends.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        const auto create =
            reinterpret_cast<CreateSpeechEngine>(module.resolve(CreateSpeechEngineSymbol));
        // If the module cannot be loaded or lacks the symbol, create is null, engine_ stays empty
        // and loaded(false) is emitted.
        if (create)
            engine_.reset(create([this](bool speaking) { emit speakingChanged(speaking); }));
        emit loaded(engine_ != nullptr);
    }

    void say(const QString& text)
    {
        if (engine_)
            engine_->say(text);
    }

signals:
    void loaded(bool available);
    void speakingChanged(bool speaking);

private:
    std::unique_ptr<SpeechEngine> engine_;
};

LazySpeech::LazySpeech() = default;

LazySpeech::~LazySpeech()
{
    if (!thread_)
        return;
    // A voice still loading is waited for: the thread must not outlive the program.
    thread_->quit();
    thread_->wait();
}

void LazySpeech::speak(const QString& text, QLocale::Language language)
{
    if (language != QLocale::Hungarian || text.isEmpty())
        return;
    switch (state()) {
    case State::Unavailable:
        return;
    case State::NotLoaded:
        // A later request replaces this one: asking for A and then B during loading speaks only B.
        waiting_ = text;
        load();
        return;
    case State::Loading:
        waiting_ = text;
        return;
    case State::Ready:
    case State::Speaking:
        // The worker lives on the speech thread, so the call is queued there and the text is
        // captured by value to outlast this function.
        QMetaObject::invokeMethod(worker_, [worker = worker_, text] { worker->say(text); });
        return;
    }
}

void LazySpeech::checkInstalled()
{
    if (state() != State::NotLoaded)
        return;
    const QString server = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    const bool installed = QFileInfo::exists(speechModulePath())
                           && QFileInfo::exists(speechdPluginPath()) && !server.isEmpty();
    // Only a missing part changes the state. With everything found it stays NotLoaded, and loading
    // can still end in Unavailable.
    if (!installed)
        setState(State::Unavailable);
}

void LazySpeech::load()
{
    setState(State::Loading);
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("speech"));
    worker_ = new SpeechWorker;
    worker_->moveToThread(thread_);
    // The worker has no parent, as moveToThread requires, so the end of the thread is what deletes
    // it and its engine.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &SpeechWorker::loaded, this, &LazySpeech::loaded);
    connect(worker_, &SpeechWorker::speakingChanged, this, [this](bool speaking) {
        if (state() == State::Ready || state() == State::Speaking)
            setState(speaking ? State::Speaking : State::Ready);
    });
    thread_->start();
    QMetaObject::invokeMethod(worker_, &SpeechWorker::load);
}

void LazySpeech::loaded(bool available)
{
    setState(available ? State::Ready : State::Unavailable);
    // The state is Ready by now, so speak() hands the text on instead of storing it again. It
    // takes waiting_ by reference, so the clearing comes afterwards.
    if (available && !waiting_.isEmpty())
        speak(waiting_, QLocale::Hungarian);
    waiting_.clear();
}

#include "LazySpeech.moc"
