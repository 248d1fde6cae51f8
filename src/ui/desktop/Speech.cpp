/*
 * Stores speech state and settings, and signals only real changes, once the new value is in place.
 */
#include "ui/desktop/Speech.h"

void Speech::setSpeaksRightAnswers(bool on)
{
    if (on == speaksRightAnswers_)
        return;
    speaksRightAnswers_ = on;
    emit speaksRightAnswersChanged(on);
}

void Speech::setState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged(state);
}

bool Speech::takeOffNotice()
{
    // Asking while speech is available leaves the one notice unspent.
    if (isAvailable() || offNoticeTaken_)
        return false;
    offNoticeTaken_ = true;
    return true;
}
