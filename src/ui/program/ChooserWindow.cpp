/*
 * Builds the window where the learner picks an exercise, walking the Exercises table and laying
 * out a button, an instruction and a topic for each row. The constructor does the lasting work:
 * controls, tab order, menus and zoom. open() holds the steps that are repeated on each showing,
 * so it can also run on a chooser that is already on screen. Choices leave as signals, and whoever
 * built the window decides what opens or closes; the help message alone is handled here, through
 * the shared feedback.
 */
#include "ui/program/ChooserWindow.h"

#include "logic/lesson/HelpTexts.h"
#include "logic/lesson/ProgramValues.h"
#include "ui/design/Colours.h"
#include "ui/design/Controls.h"
#include "ui/design/Units.h"
#include "ui/design/WindowSetUp.h"
#include "ui/design/WindowZoom.h"
#include "ui/desktop/BringForward.h"
#include "ui/desktop/Feedback.h"
#include "ui/desktop/HandlerGuard.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/widgets/AnimatedButton.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/FittedText.h"

#include <QLabel>
#include <QMenuBar>

namespace {

// Row n, counted from 0, starts at 1320 + n * 600, so the second row stands at 1920. Five rows,
// for example, would put "&End" at 1320 + 3000 + 120 = 4440.
constexpr int FirstRowTop = 1320;
// A row needs less than this: its button ends 510 below the row's top and its topic label 540
// below, which leaves 60 free before the next row.
constexpr int RowSpacing = 600;
// Every exercise's row, its button and the topic label below, stands above "&End"; the window
// grows with the rows.
constexpr int EndTop = FirstRowTop + int(ExerciseCount) * RowSpacing + 120;
// Labels run to the right edge of the panel above them.
constexpr int LabelLeft = 1560;
// The panel starts at 240 and is 5535 wide, so its right edge is 5775 and the labels get 5775 -
// 1560 = 4215. A change to the panel's place or width must be repeated here.
constexpr int LabelWidth = 5775 - LabelLeft;

} // namespace

ChooserWindow::ChooserWindow(const WindowContext& context)
    : context_(context)
{
    design::setUpWindow(this, "alap", design::CloseButtonOnly);
    const QColor lightGrey(0xC0, 0xC0, 0xC0);
    QWidget* client = design::addClientArea(this, lightGrey);

    endButton_ = design::button(client, {.name = "Command1", .caption = "&End", .left = 2400,
                                         .top = EndTop, .width = 1215, .height = 495,
                                         .font = {"MS Sans Serif", 12, true}});
    connectGuarded(endButton_, &QPushButton::clicked, this, [this] { emit endRequested(); });

    design::label(client, {.kind = design::Kind::Panel, .name = "Panel3D1",
                           .caption = "Choose an exercise and click the icon", .left = 240,
                           .top = 240, .width = 5535, .height = 750,
                           .font = {"Times New Roman", 14.25, true}, .foreground = 0x008080,
                           .background = 0xC0C0C0});

    // The tab order is chained from "&End" through the exercise buttons in table order, each one
    // linked to the button before it.
    QWidget* previous = endButton_;
    int top = FirstRowTop;
    int topicIndex = 0;
    for (const ExerciseRow& row : Exercises) {
        const QString instruction = QString::fromUtf8(row.instruction);
        const QString topic = QString::fromUtf8(row.topic);

        auto* button = new AnimatedButton(GoToCaption(row.exercise), client);
        button->setObjectName(QString::fromLatin1(row.chooserButton));
        button->setGeometry(design::rect(360, top, 1095, 510));
        button->setFont(design::font("MS Sans Serif", 13.5, true));
        // Outside a dialog a push button has autoDefault off and answers Space but not Enter; this
        // lets Enter press it too.
        button->setAutoDefault(true);
        // The keeper takes the font the control has now as its designed font, so the font is set
        // first.
        keepTextWhole(button);
        design::setBackground(button, QColor(0xE0, 0xE0, 0xE0));
        // text() returns a copy, so removing the ampersand cleans the spoken name while the
        // caption keeps its shortcut key.
        button->setAccessibleName(QStringLiteral("Exercise ") + button->text().remove(u'&'));
        button->setAccessibleDescription(instruction + QLatin1Char(' ') + topic);
        // The handler outlives the loop, so it captures this copy by value and not the loop's
        // reference.
        const Exercise exercise = row.exercise;
        connectGuarded(button, &QPushButton::clicked, this,
                       [this, exercise] { emit exerciseRequested(exercise); });
        setTabOrder(previous, button);
        previous = button;

        // An instruction that opens its exercise (only that of 4) is a button to screen readers.
        QLabel* instructionLabel = nullptr;
        if (row.instructionOpens) {
            auto* clickable = new Clickable<QLabel>(client);
            // The caption comes once the label is whole: a screen reader that hears of it then
            // finds a control that acts as a button.
            clickable->setText(instruction);
            // The click is passed on to the button, so both ways in send the same request, and a
            // disabled button blocks both.
            clickable->onClick([button] { button->click(); });
            instructionLabel = clickable;
        } else {
            instructionLabel = new QLabel(instruction, client);
        }
        instructionLabel->setObjectName(QString::fromLatin1(row.instructionLabel));
        instructionLabel->setGeometry(design::rect(LabelLeft, top, LabelWidth, 255));
        instructionLabel->setFont(design::font("MS Serif", 9.75, true));
        instructionLabel->setTextFormat(Qt::PlainText);
        keepTextWhole(instructionLabel);

        // The names count from "Label9(0)". The byte array is a named variable because the label
        // is given a bare pointer into it, which must stay valid during the call.
        const QByteArray topicName = QStringLiteral("Label9(%1)").arg(topicIndex++).toLatin1();
        design::label(client, {.name = topicName.constData(), .caption = row.topic,
                               .left = LabelLeft, .top = top + 240, .width = LabelWidth,
                               .height = 300, .font = {"Times New Roman", 11.25, false, true}});
        top += RowSpacing;
    }

    QMenu* options = buildMenu();
    design::fitClientArea(this, client);
    design::zoomWithTheRun(this, context_.placement, options);
}

QMenu* ChooserWindow::buildMenu()
{
    // Options holds the zoom items alone.
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* about = help->addAction(QStringLiteral("&About..."));
    about->setObjectName(QStringLiteral("mnuabout"));
    connectGuarded(about, &QAction::triggered, this, [this] { emit aboutRequested(); });
    QAction* howTo = help->addAction(QStringLiteral("&How to ..."));
    howTo->setObjectName(QStringLiteral("mnuHow"));
    connectGuarded(howTo, &QAction::triggered, this, [this] { showHowTo(); });
    return options;
}

// The caption is read after InitMessages(), so it shows the title as the values hold it from then
// on. The window comes forward before "&End" takes the focus, so the keyboard starts there.
void ChooserWindow::open()
{
    context_.placement.CenterForm(this);
    setStaysOnTop(this, true);
    context_.values.InitMessages();
    setWindowTitle(context_.values.Title);
    // A screen reader names a minimised window by its icon text.
    setWindowIconText(windowTitle());
    setAccessibleName(SpokenCaption(windowTitle()));
    bringForward(this);
    endButton_->setFocus();
}

void ChooserWindow::showHowTo()
{
    const ProgramValues& values = context_.values;
    context_.feedback.inform(this, help::ChooserHowTo(),
                               values.Title + help::ChooserHowToTitleSuffix);
}
