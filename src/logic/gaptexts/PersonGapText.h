#pragma once

#include "logic/gaptexts/GapExercise.h"
#include "logic/gaptexts/Gyak6Persons.h"

// Exercise 6: ten verb gaps in a text whose person the learner chooses from a list. The keys are
// those of the person chosen when a gap is judged; gaps already solved stay solved and counted
// whatever person comes next.
class PersonGapText : public GapExercise {
public:
    static constexpr int GapCount = 10;

    PersonGapText();

    QString CaptionSuffix() const override;
    // The list's item texts, in the order of PersonIndex.
    static QStringList PersonItems();
    // The ten keys of one person (PersonIndex 0 to 5).
    static QStringList PersonKeys(int personIndex);

    const GapText& gaps() const override { return gaps_; }
    int PersonIndex() const { return PersonIndex_; }
    // The person's pieces of the text, for Text2(0), Text2(1), Text2(2) and Text2(4).
    const gapdesign::Person& person() const { return gapdesign::Persons[PersonIndex_]; }

    // A list item was chosen: false, and nothing changes, unless its text is one of the items.
    bool ChoosePerson(const QString& itemText);

    // MsgSolution directly followed by the current gap's key for the chosen person.
    QString SolutionText(const QString& msgSolution) const override;

protected:
    GapText& mutableGaps() override { return gaps_; }

private:
    GapText gaps_;
    int PersonIndex_ = 0;
};
