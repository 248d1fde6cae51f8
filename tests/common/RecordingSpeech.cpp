/*
 * Plays the voice as a state machine that the test moves on by hand. speak() either begins a text
 * at once or leaves it in waiting_ for finishLoading(), and finishSpeaking() returns to Ready.
 * State changes go through enter(), which keeps the history.
 */
#include "RecordingSpeech.h"

#include <QDebug>

void RecordingSpeech::speak(const QString& text, QLocale::Language language)
{
    if (text.isEmpty())
        return;
    switch (state()) {
    case State::Unavailable:
        return;
    case State::NotLoaded:
        // Must be set before the state moves on, because finishLoading() may run right here and
        // takes its text from waiting_.
        waiting_ = {{text, language}};
        enter(State::Loading);
        if (loadsAtOnce)
            finishLoading();
        return;
    case State::Loading:
        // Only the latest request waits: the learner asked again.
        waiting_ = {{text, language}};
        return;
    case State::Ready:
    case State::Speaking:
        // A text asked for during another one is listed in spoken too, but adds no second Speaking
        // to states.
        begin({text, language});
        return;
    }
}

void RecordingSpeech::checkInstalled()
{
    if (state() == State::NotLoaded && !engineInstalled)
        enter(State::Unavailable);
}

void RecordingSpeech::finishLoading()
{
    Q_ASSERT(state() == State::Loading);
    if (!engineInstalled) {
        waiting_.clear();
        enter(State::Unavailable);
        return;
    }
    enter(State::Ready);
    const QList<Utterance> waiting = std::exchange(waiting_, {});
    for (const Utterance& utterance : waiting)
        begin(utterance);
}

void RecordingSpeech::finishSpeaking()
{
    Q_ASSERT(state() == State::Speaking);
    enter(State::Ready);
}

QList<RecordingSpeech::Utterance> RecordingSpeech::take()
{
    return std::exchange(spoken, {});
}

void RecordingSpeech::begin(const Utterance& utterance)
{
    spoken.append(utterance);
    enter(State::Speaking);
}

void RecordingSpeech::enter(State state)
{
    // Compared before setState() overwrites the old value. A first request with the default flags
    // adds Loading, Ready, Speaking.
    if (state != this->state())
        states.append(state);
    setState(state);
}

QDebug operator<<(QDebug debug, const RecordingSpeech::Utterance& utterance)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << QLocale::languageToString(utterance.language) << ' ' << utterance.text;
    return debug;
}
