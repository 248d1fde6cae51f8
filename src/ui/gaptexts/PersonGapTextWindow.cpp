/*
 * Runs a gap text whose wording depends on a person picked from a drop-down list. The constructor
 * gives the exercise to the base window, then fetches and fills the controls built from the
 * design. A choice goes to the exercise first; once accepted, it reaches the four text boxes and
 * then the gaps' descriptions.
 */
#include "ui/gaptexts/PersonGapTextWindow.h"

#include "ui/gaptexts/Gyak6Design.h"
#include "ui/desktop/HandlerGuard.h"
#include "logic/lesson/HelpTexts.h"
#include "ui/widgets/TextBox.h"

#include <QComboBox>

namespace {

GapTextDesign gyak6Design()
{
    return {
        .window = gapdesign::Gyak6Window,
        .frame = gapdesign::Gyak6Frame,
        .table = gapdesign::Gyak6Design,
        .instruction = help::InstructionAnyGap(),
        .caretToEndInGaps = true,
    };
}

} // namespace

PersonGapTextWindow::PersonGapTextWindow(const WindowContext& context, Exercise exercise)
    : GapTextWindow(context, exercise, gyak6Design())
{
    // The base constructor runs before text_ exists, so its exercise pointer stays null until this
    // call, and gaps() dereferences it.
    setExercise(&text_);
    personList_ = built().part<QComboBox>(gapdesign::PersonList);
    subject_ = built().part<TextBox>(gapdesign::Subject);
    girl_ = built().part<TextBox>(gapdesign::Girl);
    notStudent_ = built().part<TextBox>(gapdesign::NotStudent);
    journalist_ = built().part<TextBox>(gapdesign::Journalist);
    showPerson();
    personList_->addItems(PersonGapText::PersonItems());
    personList_->setCurrentIndex(text_.PersonIndex());
    // On Linux a screen reader hears a list by the item it shows ("Karin combo box"): the
    // description tells what the list is for.
    personList_->setAccessibleName(QStringLiteral("Person"));
    personList_->setAccessibleDescription(QStringLiteral("Who the text speaks of"));
    // textActivated reports only a choice by the user, so filling the list and setting its index
    // above does not run choosePerson().
    connectGuarded(personList_, &QComboBox::textActivated, this,
                   [this] { choosePerson(personList_->currentText()); });
}

void PersonGapTextWindow::showPerson()
{
    const gapdesign::Person& person = text_.person();
    subject_->showText(QString::fromUtf16(person.subject));
    girl_->showText(QString::fromUtf16(person.girl));
    notStudent_->showText(QString::fromUtf16(person.notStudent));
    journalist_->showText(QString::fromUtf16(person.journalist));
}

const gapdesign::GapLook& PersonGapTextWindow::lookOf(int) const
{
    return gapdesign::Gyak6GapLook;
}

void PersonGapTextWindow::choosePerson(const QString& item)
{
    if (!text_.ChoosePerson(item))
        return;
    showPerson();
    // The descriptions quote the sentences around the gaps, so they are renewed after the boxes
    // hold the new words.
    describeGaps();
}
