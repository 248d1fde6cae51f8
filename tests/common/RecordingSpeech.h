#pragma once

#include "ui/desktop/Speech.h"

#include <QList>

// Speech that records what the voice says instead of saying it, and moves through the states the
// real voice does: NotLoaded until the first request, Loading while the voice is made (the last
// text asked meanwhile waits), Speaking from the start of each text until finishSpeaking(), and
// Unavailable where the engine is missing, from the first look at what is installed.
class RecordingSpeech : public Speech {
public:
    struct Utterance {
        QString text;
        QLocale::Language language;
        bool operator==(const Utterance&) const = default;
    };

    void speak(const QString& text, QLocale::Language language) override;
    void checkInstalled() override;

    // The voice is made and ready, or found missing; the text that waited is spoken.
    void finishLoading();
    // The voice has come to the end of what it was saying.
    void finishSpeaking();

    // Whether speech-dispatcher with a Hungarian voice is there.
    bool engineInstalled = true;
    // Whether the voice is ready as soon as it is asked for, as when the speech server runs.
    bool loadsAtOnce = true;
    // Every text the voice began to speak, in order; a text begun again is listed again.
    QList<Utterance> spoken;
    // The states the voice went through, in order.
    QList<State> states;

    // The texts spoken since the last call, leaving the record empty.
    QList<Utterance> take();

private:
    void begin(const Utterance& utterance);
    void enter(State state);

    QList<Utterance> waiting_;
};

QDebug operator<<(QDebug debug, const RecordingSpeech::Utterance& utterance);
