#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

// The one door to the Hungarian voice. Nothing of it is loaded before the learner first asks for
// speech: the first request starts loading, and what was asked last while it loads is spoken once
// the voice is ready. Each text is spoken from its beginning and stops what the voice was saying.
class Speech : public QObject {
    Q_OBJECT
public:
    enum class State {
        NotLoaded,
        Loading,
        Ready,
        Speaking,
        // No speech server or no Hungarian voice: nothing is ever spoken.
        Unavailable
    };
    Q_ENUM(State)

    State state() const { return state_; }
    bool isAvailable() const { return state_ != State::Unavailable; }

    // Speaks `text`, written in `language`. Only Hungarian is spoken: the voice is a Hungarian
    // one, and any other language would be read with Hungarian sounds.
    virtual void speak(const QString& text, QLocale::Language language) = 0;
    // A cheap look, without loading anything, whether the parts speech needs are installed; where
    // they are not, the state becomes Unavailable.
    virtual void checkInstalled() = 0;

    // "Speak right answers": off whenever Lumex starts, one setting for every window.
    bool speaksRightAnswers() const { return speaksRightAnswers_; }
    void setSpeaksRightAnswers(bool on);

    // True the first time it is asked while speech is unavailable, false ever after: the learner
    // is told once why nothing is heard.
    bool takeOffNotice();

signals:
    void stateChanged(Speech::State state);
    void speaksRightAnswersChanged(bool on);

protected:
    void setState(State state);

private:
    State state_ = State::NotLoaded;
    bool speaksRightAnswers_ = false;
    bool offNoticeTaken_ = false;
};
