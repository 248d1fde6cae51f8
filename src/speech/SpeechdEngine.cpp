// liblumex_speech.so: the Hungarian voice of speech-dispatcher, through a client connection of
// Lumex's own. Lumex loads this module only when the learner first asks for speech.
//
// speech-dispatcher is shared with the learner's screen reader. This voice cancels only its own
// speech, and it speaks at the priority screen readers use, "message": messages of that
// priority are queued one after another whichever client sends them, so a message of this voice
// never cuts or cancels what the screen reader says, nor the other way round. (A "text" of this
// voice would be cancelled by the screen reader's next message; an "important" one would cancel
// the screen reader's.)
#include "ui/desktop/SpeechEngine.h"

#include <libspeechd.h>

#include <QByteArray>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr char HungarianModule[] = "espeak-ng";

// What the server's callbacks report to: libspeechd calls them with no user data, on its own
// thread, and one voice at a time exists.
struct Listener {
    std::mutex mutex;
    SpeakingChanged speakingChanged;
    // The message spoken last, or INT_MAX while a new one is on its way.
    std::atomic<int> latest{INT_MAX};
    // The message that ended last, so that an end reported before its id came back still counts.
    std::atomic<int> lastEnded{0};

    void tell(bool speaking)
    {
        const std::lock_guard lock(mutex);
        if (speakingChanged)
            speakingChanged(speaking);
    }
};

Listener& listener()
{
    static Listener* const instance = new Listener;
    return *instance;
}

void begun(size_t, size_t, SPDNotificationType)
{
    listener().tell(true);
}

void ended(size_t message, size_t, SPDNotificationType)
{
    Listener& heard = listener();
    heard.lastEnded = int(message);
    // A message cancelled to begin again is followed by the new one: only the latest one ends
    // the speech.
    if (int(message) >= heard.latest)
        heard.tell(false);
}

bool offersModule(SPDConnection* connection, const char* wanted)
{
    char** modules = spd_list_modules(connection);
    bool found = false;
    for (char** module = modules; module && *module; ++module)
        found = found || std::strcmp(*module, wanted) == 0;
    free_spd_modules(modules);
    return found;
}

// The server's own module is asked for its voices only where espeak-ng, which has Hungarian, is
// missing: espeak-ng lists some 13,000 voices, which takes longer than the speech itself.
bool hasHungarianVoice(SPDConnection* connection)
{
    SPDVoice** voices = spd_list_synthesis_voices(connection);
    bool found = false;
    for (SPDVoice** voice = voices; voice && *voice; ++voice)
        found = found || ((*voice)->language && std::strncmp((*voice)->language, "hu", 2) == 0);
    free_spd_voices(voices);
    return found;
}

// A connection to speech-dispatcher with its Hungarian voice; libspeechd starts the server
// where none runs, as it does for every client. Null where there is no server or no voice.
SPDConnection* openHungarian()
{
    char* error = nullptr;
    SPDConnection* connection =
        spd_open2("lumex", "voice", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    std::free(error);
    if (!connection)
        return nullptr;
    const bool espeak = offersModule(connection, HungarianModule);
    if ((espeak && spd_set_output_module(connection, HungarianModule) != 0)
        || (!espeak && !hasHungarianVoice(connection))
        || spd_set_language(connection, "hu") != 0) {
        spd_close(connection);
        return nullptr;
    }
    // Only the words: the sentence's marks are not read out.
    spd_set_punctuation(connection, SPD_PUNCT_NONE);
    connection->callback_begin = begun;
    connection->callback_end = ended;
    connection->callback_cancel = ended;
    spd_set_notification_on(connection, SPD_BEGIN);
    spd_set_notification_on(connection, SPD_END);
    spd_set_notification_on(connection, SPD_CANCEL);
    return connection;
}

class SpeechdEngine : public SpeechEngine {
public:
    explicit SpeechdEngine(SPDConnection* connection)
    {
        connect(connection);
    }

    ~SpeechdEngine() override
    {
        {
            const std::lock_guard lock(listener().mutex);
            listener().speakingChanged = nullptr;
        }
        if (connection_) {
            spd_cancel(connection_);
            close();
        }
    }

    bool say(const QString& text) override
    {
        const QByteArray utf8 = text.toUtf8();
        if (connection_ && speak(utf8))
            return true;
        // The server has gone (ended, or killed): a new connection starts a new one.
        lose();
        connect(openHungarian());
        return connection_ && speak(utf8);
    }

    void watchServer() override
    {
        if (!connection_)
            return;
        pollfd server{watch_, POLLRDHUP, 0};
        if (::poll(&server, 1, 0) == 1 && (server.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            lose();
    }

private:
    void connect(SPDConnection* connection)
    {
        connection_ = connection;
        // The library's own descriptor is closed with the stream when the server goes; a copy
        // stays valid to be watched.
        watch_ = connection ? ::dup(connection->socket) : -1;
    }

    void close()
    {
        spd_close(connection_);
        connection_ = nullptr;
        ::close(watch_);
        watch_ = -1;
    }

    // The connection is dead: what was said has ended.
    void lose()
    {
        if (connection_)
            close();
        listener().tell(false);
        // A new server counts its messages from the beginning again.
        listener().lastEnded = 0;
    }

    bool speak(const QByteArray& text)
    {
        Listener& heard = listener();
        heard.latest = INT_MAX;
        if (spd_cancel(connection_) != 0)
            return false;
        const int message = spd_say(connection_, SPD_MESSAGE, text.constData());
        if (message < 0)
            return false;
        heard.latest = message;
        if (heard.lastEnded >= message)
            heard.tell(false);
        return true;
    }

    SPDConnection* connection_ = nullptr;
    int watch_ = -1;
};

} // namespace

extern "C" Q_DECL_EXPORT SpeechEngine*
lumexCreateSpeechEngine(const SpeakingChanged& speakingChanged)
{
    // libspeechd writes to its socket without MSG_NOSIGNAL: a server that has gone would end the
    // program with SIGPIPE. The voice is made and used on this one thread, where the signal is
    // held back and the write fails instead.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    SPDConnection* connection = openHungarian();
    if (!connection)
        return nullptr;
    {
        const std::lock_guard lock(listener().mutex);
        listener().speakingChanged = speakingChanged;
    }
    return new SpeechdEngine(connection);
}
