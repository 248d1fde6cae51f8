#pragma once

#include "GapText.h"
#include "Gyak6Persons.h"

// Exercise 6: ten verb gaps in a text whose person the learner chooses from a list. The keys are
// those of the person chosen when a gap is judged; gaps already solved stay solved and counted
// whatever person comes next.
class PersonGapText {
public:
    static constexpr int GapCount = 10;

    PersonGapText();

    // Appended to Title for the window caption.
    static QString CaptionSuffix();
    // The list's item texts, in the order of PersonIndex.
    static QStringList PersonItems();
    // The ten keys of one person (PersonIndex 0 to 5).
    static QStringList PersonKeys(int personIndex);

    const GapText& gaps() const { return gaps_; }
    int PersonIndex() const { return PersonIndex_; }
    // The person's pieces of the text, for Text2(0), Text2(1), Text2(2) and Text2(4).
    const gapdesign::Person& person() const { return gapdesign::Persons[PersonIndex_]; }

    // A list item was chosen: false, and nothing changes, unless its text is one of the items.
    bool ChoosePerson(const QString& itemText);

    void gapFocused(int index) { gaps_.gapFocused(index); }
    GapText::StartResult Start() { return gaps_.Start(); }
    GapText::Judgement Next(const QString& gapText) { return gaps_.Next(gapText); }
    // MsgSolution directly followed by the current gap's key for the chosen person.
    QString SolutionText(const QString& msgSolution) const;

private:
    GapText gaps_;
    int PersonIndex_ = 0;
};
