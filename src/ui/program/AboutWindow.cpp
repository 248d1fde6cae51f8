#include "ui/program/AboutWindow.h"

#include "logic/lesson/HelpTexts.h"
#include "logic/lesson/ProgramValues.h"
#include "ui/design/Colours.h"
#include "ui/design/Controls.h"
#include "ui/design/Units.h"
#include "ui/design/WindowSetUp.h"
#include "ui/design/WindowZoom.h"
#include "ui/desktop/Feedback.h"
#include "ui/desktop/HandlerGuard.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/look/ClassicLook.h"
#include "ui/look/Pictures.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/SvgPicture.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int SplashMilliseconds = 800;
constexpr int EmblemFrameMilliseconds = 700;
constexpr int EmblemFrameCount = 3;

} // namespace

AboutWindow::AboutWindow(const WindowContext& context)
    : context_(context)
{
    // No title-bar buttons: the window closes by "&OK" or by the end of the splash.
    design::setUpWindow(this, "sobre", Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("  About Lumex!"));
    // A screen reader names a minimised window by its icon text.
    setWindowIconText(windowTitle());
    const QColor lightGrey(0xC0, 0xC0, 0xC0);
    useClassicLook(this);
    design::setBackground(this, lightGrey);

    QLabel* frame = design::label(this, {.kind = design::Kind::Panel, .name = "SSPanel1",
                                         .left = 120, .top = 120, .width = 5175, .height = 3135});
    design::label(frame, {.kind = design::Kind::Panel, .name = "SSPanel2",
                          .caption = "L U M E X !", .left = 1200, .top = 480, .width = 2655,
                          .height = 495, .font = {"Times New Roman", 18, true},
                          .foreground = 0x000000});
    // Wider than its design (3135 twips, same centre) so that the two lines stay whole in
    // the Liberation fonts.
    design::label(frame, {.name = "Label5",
                          .caption = "(Magyar mint idegen nyelv     Hungarian as a foreign language)",
                          .left = 840, .top = 960, .width = 3615, .height = 615,
                          .font = {"Times New Roman", 12}, .foreground = 0x000000,
                          .look = design::Centred | design::Wraps});
    design::label(frame, {.name = "Label1", .caption = "On the basis of the book: Veltari  ",
                          .left = 360, .top = 1680, .width = 3975, .height = 255,
                          .font = {"Times New Roman", 9, false, true}});
    QLabel* credits = design::label(frame, {.name = "Label4", .left = 360, .top = 2040,
                                            .width = 1455, .height = 615,
                                            .font = {"Times New Roman", 9}});
    credits->setText(help::Credits());
    design::label(frame, {.name = "Label6", .caption = "For more information click here:",
                          .left = 1920, .top = 2760, .width = 2775, .height = 255,
                          .font = {"Times New Roman", 9.75, false, true},
                          .foreground = 0x000000});

    emblem_ = new SvgPicture(QStringLiteral("Image1"), pictures::emblemFrame(0), frame);
    emblem_->setGeometry(design::rect(4560, 120, 495, 495));

    auto* notebook =
        new Clickable<SvgPicture>(QStringLiteral("Image2"), pictures::SmallNotebook, frame);
    notebook->setGeometry(design::rect(4680, 2640, 360, 360));
    notebook->setAccessibleName(QStringLiteral("More information"));
    // Reached by Tab like the button beside it, for a learner without a mouse; a click leaves the
    // focus on "&OK", so that Enter after the message still closes the window.
    notebook->setFocusPolicy(Qt::TabFocus);
    notebook->onClick([this] { guarded([this] { showInformation(); }); });

    okButton_ = design::button(this, {.name = "Command1", .caption = "&OK", .left = 360,
                                      .top = 2760, .width = 855, .height = 375,
                                      .font = {"MS Sans Serif", 9.75, true},
                                      .background = 0xC0C0C0, .look = design::Hidden});
    connectGuarded(okButton_, &QPushButton::clicked, this, [this] { close(); });

    splashTimer_ = new QTimer(this);
    splashTimer_->setObjectName(QStringLiteral("Timer1"));
    splashTimer_->setInterval(SplashMilliseconds);
    // A coarse timer may fire up to 5 % early; the splash keeps its whole time.
    splashTimer_->setTimerType(Qt::PreciseTimer);
    connectGuarded(splashTimer_, &QTimer::timeout, this, [this] {
        splashTimer_->stop();
        emit splashTimeUp();
    });

    emblemTimer_ = new QTimer(this);
    emblemTimer_->setObjectName(QStringLiteral("Timer2"));
    emblemTimer_->setInterval(EmblemFrameMilliseconds);
    connectGuarded(emblemTimer_, &QTimer::timeout, this, [this] { showNextEmblemFrame(); });

    setFixedSize(frame->geometry().right() + 1 + design::px(120),
                 frame->geometry().bottom() + 1 + design::px(120));
    // No menu: the zoom keys alone.
    design::zoomWithTheRun(this, context_.placement);
}

void AboutWindow::open()
{
    context_.placement.CenterForm(this);
    setStaysOnTop(this, true);
    emblemFrame_ = 0;
    emblem_->setPicture(pictures::emblemFrame(0));
    show();
    emblemTimer_->start();
    if (context_.values.AboutSeen == 0) {
        setCursor(Qt::WaitCursor);
        okButton_->hide();
        splashTimer_->start();
        // The window reaches the screen only when the window system shows it, later on a busy
        // machine: the splash time counts from then.
        windowHandle()->installEventFilter(this);
    } else {
        showInformationMode();
    }
}

void AboutWindow::showInformationMode()
{
    splashTimer_->stop();
    setCursor(Qt::ArrowCursor);
    okButton_->setEnabled(true);
    okButton_->show();
    // The keyboard's way out of the window: Enter or Space at once.
    okButton_->setFocus();
}

bool AboutWindow::inSplashMode() const
{
    return splashTimer_->isActive();
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        if (splashTimer_->isActive())
            splashTimer_->start();
    }
    return QWidget::eventFilter(watched, event);
}

void AboutWindow::showNextEmblemFrame()
{
    emblemFrame_ = (emblemFrame_ + 1) % EmblemFrameCount;
    emblem_->setPicture(pictures::emblemFrame(emblemFrame_));
}

void AboutWindow::showInformation()
{
    context_.feedback.inform(this, help::InformationMessage(context_.values.NewLine),
                               help::InformationTitle);
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    guarded([this] {
        // A close request to the splash (Alt+F4, the window manager's close button) ends the
        // splash early: the chooser opens as it would have when the time was up.
        const bool splashCutShort = splashTimer_->isActive();
        splashTimer_->stop();
        emblemTimer_->stop();
        context_.values.AboutSeen = 1;
        if (splashCutShort)
            emit splashClosedEarly();
    });
    QWidget::closeEvent(event);
}
