#pragma once

#include <QString>
#include <functional>

// The Hungarian voice as the speech module (liblumex_speech.so) hands it out. The module is
// loaded only when the learner first asks for speech; the voice is made and used on a thread of
// its own, as making it can wait for a speech server to start.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Speaks from the beginning, stopping what this voice was saying and nothing that another
    // program says. False where no speech server can be reached any more.
    virtual bool say(const QString& text) = 0;
    // Called now and then while the voice waits for the next request: a server that has gone
    // ends what the voice was saying.
    virtual void watchServer() {}
};

// Tells whether the voice is speaking; called on a thread of the engine's.
using SpeakingChanged = std::function<void(bool speaking)>;
// The module's one entry point: a Hungarian voice, or none where there is no speech server or
// no Hungarian voice.
using CreateSpeechEngine = SpeechEngine* (*)(const SpeakingChanged& speakingChanged);
inline constexpr char CreateSpeechEngineSymbol[] = "lumexCreateSpeechEngine";
