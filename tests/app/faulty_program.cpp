// A program with one fault, chosen by its argument: a button handler that throws (a standard
// exception or another type), a window that takes a part of its design as the wrong class, or a
// window with two controls of one name. tst_faults runs it and reads how it ended.
#include "ui/design/BuiltTable.h"
#include "ui/design/WindowSetUp.h"
#include "ui/desktop/HandlerGuard.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <stdexcept>

namespace {

void clickAThrowingButton(bool standard)
{
    QPushButton button(QStringLiteral("&Next"));
    connectGuarded(&button, &QPushButton::clicked, &button, [standard] {
        if (standard)
            throw std::runtime_error("thrown by the test handler");
        throw 42;
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
}

// The design says a label; the window takes it as a button.
void takeAPartAsTheWrongClass()
{
    static constexpr design::Row rows[] = {
        {.kind = design::Kind::Label, .name = "Label1", .caption = "Start", .part = 0}};
    static constexpr design::PartKind parts[] = {{0, design::Kind::Label}};
    QWidget window;
    window.setObjectName(QStringLiteral("faulty"));
    const design::BuiltTable built(&window, {rows, 0, parts});
    built.part<QPushButton>(0);
}

void nameTwoControlsAlike()
{
    static constexpr design::Row rows[] = {
        {.kind = design::Kind::Button, .name = "Command1", .caption = "&Start"},
        {.kind = design::Kind::Button, .name = "Command1", .caption = "&Next"}};
    QWidget window;
    window.setObjectName(QStringLiteral("faulty"));
    const design::BuiltTable built(&window, {rows, 0, {}});
    design::reportRepeatedNames(&window);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QByteArray fault = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (fault == "wrong-part")
        takeAPartAsTheWrongClass();
    else if (fault == "repeated-name")
        nameTwoControlsAlike();
    else
        clickAThrowingButton(fault == "standard");
    // Only a build that lets faults pass gets here.
    std::fputs("the program went on after the fault\n", stdout);
    return 0;
}
