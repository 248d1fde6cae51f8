#pragma once

#include <QString>
#include <functional>

// The Hungarian voice as the speech module (liblumex_speech.so) hands it out. The module is
// loaded only when the learner first asks for speech, so that no part of Qt's speech module is
// loaded before; it is made and used on a thread of its own, as making it waits for the speech
// server to start.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Speaks from the beginning, stopping what the voice was saying.
    virtual void say(const QString& text) = 0;
};

// Tells whether the voice is speaking; called on the engine's thread.
using SpeakingChanged = std::function<void(bool speaking)>;
// The module's one entry point: a Hungarian voice of speech-dispatcher, or none where there is no
// speech server or no Hungarian voice.
using CreateSpeechEngine = SpeechEngine* (*)(const SpeakingChanged& speakingChanged);
inline constexpr char CreateSpeechEngineSymbol[] = "lumexCreateSpeechEngine";
