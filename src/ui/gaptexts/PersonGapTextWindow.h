#pragma once

#include "ui/gaptexts/GapTextWindow.h"
#include "logic/gaptexts/PersonGapText.h"

class QComboBox;
class TextBox;

// `gyak6`: the verb gaps of exercise 6 in a text whose person the learner picks from the list
// `Karin`. The person rewrites four pieces of the text and chooses the keys; solved gaps stay.
class PersonGapTextWindow : public GapTextWindow {
    Q_OBJECT
public:
    PersonGapTextWindow(const WindowContext& context, Exercise exercise);

    const PersonGapText& text() const { return text_; }

protected:
    const gapdesign::GapLook& lookOf(int gap) const override;

private:
    void choosePerson(const QString& item);
    // The chosen person's words in the four pieces of the text that change with the person.
    void showPerson();

    PersonGapText text_;
    QComboBox* personList_ = nullptr;
    TextBox* subject_ = nullptr;
    TextBox* girl_ = nullptr;
    TextBox* notStudent_ = nullptr;
    TextBox* journalist_ = nullptr;
};
