#pragma once

#include "ui/desktop/Speech.h"

class QThread;
class SpeechWorker;

// Speech through speech-dispatcher's Hungarian voice. The speech module and the voice are loaded
// on a thread of their own at the first request: making the voice waits seconds while the speech
// server starts, and the windows go on answering meanwhile.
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

    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
    // The text asked for last while the voice loads.
    QString waiting_;
};
