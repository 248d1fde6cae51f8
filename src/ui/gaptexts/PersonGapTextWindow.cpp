#include "ui/gaptexts/PersonGapTextWindow.h"

#include "ui/gaptexts/Gyak6Design.h"
#include "ui/program/HandlerGuard.h"
#include "logic/lesson/HelpTexts.h"
#include "ui/program/Program.h"
#include "ui/widgets/TextBox.h"

#include <QComboBox>

namespace {

GapTextDesign gyak6Design()
{
    return {
        .window = gapdesign::Gyak6Window,
        .frame = gapdesign::Gyak6Frame,
        .items = gapdesign::Gyak6Items,
        .tabOrder = gapdesign::Gyak6TabOrder,
        .exercise = Exercise::Ex6,
        .gapCount = PersonGapText::GapCount,
        .instruction = help::InstructionAnyGap(),
        .caretToEndInGaps = true,
    };
}

} // namespace

PersonGapTextWindow::PersonGapTextWindow(Program& program, Exercise)
    : GapTextWindow(program, gyak6Design())
{
    setExercise(&text_);
    personList_ = client()->findChild<QComboBox*>(QStringLiteral("Karin"),
                                                  Qt::FindDirectChildrenOnly);
    personList_->addItems(PersonGapText::PersonItems());
    personList_->setCurrentIndex(text_.PersonIndex());
    personList_->setAccessibleName(QStringLiteral("Person"));
    connectGuarded(personList_, &QComboBox::textActivated, this,
                   [this] { choosePerson(personList_->currentText()); });
}

const gapdesign::GapLook& PersonGapTextWindow::lookOf(int) const
{
    return gapdesign::Gyak6GapLook;
}

void PersonGapTextWindow::choosePerson(const QString& item)
{
    if (!text_.ChoosePerson(item))
        return;
    const gapdesign::Person& person = text_.person();
    const auto show = [this](const char* name, const char16_t* words) {
        client()
            ->findChild<TextBox*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)
            ->showText(QString::fromUtf16(words));
    };
    show("Text2(0)", person.subject);
    show("Text2(2)", person.notStudent);
    show("Text2(1)", person.girl);
    show("Text2(4)", person.journalist);
    describeGaps();
}
