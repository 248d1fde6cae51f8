#pragma once

#include "ui/desktop/Speech.h"

#include <memory>

struct SpeechLine;

// Speech through speech-dispatcher's Hungarian voice. The speech module and the voice are loaded
// on a thread of their own at the first request: making the voice can wait seconds while the
// speech server starts, and the windows go on answering meanwhile. The program never waits for
// that thread to end: a server that does not answer keeps the thread, never the program.
class LazySpeech : public Speech {
    Q_OBJECT
public:
    LazySpeech();
    ~LazySpeech() override;

    void speak(const QString& text, QLocale::Language language) override;
    void checkInstalled() override;

private:
    void load();
    void loaded(bool available);
    void speakingChanged(bool speaking);

    std::shared_ptr<SpeechLine> line_;
};
