/*
 * Builds and runs one window with two modes: a splash that a timer ends, and an information window
 * that waits for its OK button. The constructor lays out the panel and connects the timers, but
 * starts neither. open() starts the emblem animation and picks the mode from AboutSeen in the
 * program's values: 0 means splash. When the splash time is up, control passes to
 * program_.finishSplash(). Closing sets AboutSeen to 1, so a later open() shows the information
 * mode unless the value is reset.
 */
#include "AboutWindow.h"

#include "Feedback.h"
#include "HandlerGuard.h"
#include "HelpTexts.h"
#include "Pictures.h"
#include "Program.h"
#include "SvgPicture.h"
#include "WindowDesign.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// A splash lasts long enough for one change of the emblem: frame 0 until 700 ms, then frame 1
// until the splash ends at 800 ms.
constexpr int SplashMilliseconds = 800;
constexpr int EmblemFrameMilliseconds = 700;
constexpr int EmblemFrameCount = 3;

QLabel* panel(QWidget* parent, const design::Control& control)
{
    QLabel* result = design::label(parent, control, QFont());
    result->setFrameStyle(QFrame::Panel | QFrame::Raised);
    result->setLineWidth(2);
    result->setAlignment(Qt::AlignCenter);
    return result;
}

} // namespace

AboutWindow::AboutWindow(Program& program)
    : program_(program)
{
    // No title-bar buttons: the window closes by "&OK" or by the end of the splash.
    design::setUpWindow(this, "sobre", Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("  About Lumex!"));
    const QColor lightGrey(0xC0, 0xC0, 0xC0);
    design::setBackground(this, lightGrey);

    // The texts and pictures are children of this panel, so their positions count from its corner,
    // not from the window's.
    QLabel* frame = panel(this, {"SSPanel1", "", 120, 120, 5175, 3135});

    QLabel* name = panel(frame, {"SSPanel2", "L U M E X !", 1200, 480, 2655, 495});
    name->setFont(design::font("Times New Roman", 18, true));
    design::setTextColour(name, Qt::black);

    // Wider than its design (3135 twips, same centre) so that the two lines stay whole in
    // the Liberation fonts.
    QLabel* subtitle = design::label(
        frame, {"Label5", "(Magyar mint idegen nyelv     Hungarian as a foreign language)", 840,
                960, 3615, 615},
        design::font("Times New Roman", 12));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);

    design::label(frame, {"Label1", "On the basis of the book: Veltari  ", 360, 1680, 3975, 255},
                  design::font("Times New Roman", 9, false, true));
    QLabel* credits = design::label(frame, {"Label4", "", 360, 2040, 1455, 615},
                                    design::font("Times New Roman", 9));
    credits->setText(help::Credits());
    design::label(frame, {"Label6", "For more information click here:", 1920, 2760, 2775, 255},
                  design::font("Times New Roman", 9.75, false, true));

    emblem_ = new SvgPicture(QStringLiteral("Image1"), pictures::emblemFrame(0), frame);
    emblem_->setGeometry(design::rect(4560, 120, 495, 495));

    auto* notebook = new SvgPicture(QStringLiteral("Image2"), pictures::SmallNotebook, frame);
    notebook->setGeometry(design::rect(4680, 2640, 360, 360));
    notebook->setCursor(Qt::PointingHandCursor);
    notebook->setAccessibleName(QStringLiteral("More information"));
    connectGuarded(notebook, &SvgPicture::clicked, this, [this] { showInformation(); });

    // A child of the window, not of the panel, though it lies over the panel's area. Qt stacks
    // later siblings on top, so it has to be created after the panel to be visible and clickable.
    okButton_ = design::button(this, {"Command1", "&OK", 360, 2760, 855, 375},
                               design::font("MS Sans Serif", 9.75, true));
    design::setBackground(okButton_, lightGrey);
    // An explicitly hidden child stays hidden when its parent is shown, which keeps the button out
    // of the splash.
    okButton_->hide();
    connectGuarded(okButton_, &QPushButton::clicked, this, [this] { close(); });

    splashTimer_ = new QTimer(this);
    splashTimer_->setObjectName(QStringLiteral("Timer1"));
    splashTimer_->setInterval(SplashMilliseconds);
    connectGuarded(splashTimer_, &QTimer::timeout, this, [this] {
        // A QTimer repeats by default; left running, it would call finishSplash() again after
        // another 800 ms. Once it is stopped, inSplashMode() is already false when finishSplash()
        // runs.
        splashTimer_->stop();
        program_.finishSplash();
    });

    emblemTimer_ = new QTimer(this);
    emblemTimer_->setObjectName(QStringLiteral("Timer2"));
    emblemTimer_->setInterval(EmblemFrameMilliseconds);
    connectGuarded(emblemTimer_, &QTimer::timeout, this, [this] { showNextEmblemFrame(); });

    // QRect::right() is x + width - 1, hence the + 1: a panel at x 8 and 345 wide has right() 352
    // and ends at 353. The margin added equals the panel's own offset of 120, so the border is
    // even on all sides.
    setFixedSize(frame->geometry().right() + 1 + design::px(120),
                 frame->geometry().bottom() + 1 + design::px(120));
}

void AboutWindow::open()
{
    design::CenterForm(this);
    design::setStaysOnTop(this, true);
    // The window can be opened again after closing, which leaves the emblem at whatever frame it
    // had reached.
    emblemFrame_ = 0;
    emblem_->setPicture(pictures::emblemFrame(0));
    show();
    emblemTimer_->start();
    if (program_.values().AboutSeen == 0) {
        setCursor(Qt::WaitCursor);
        okButton_->hide();
        splashTimer_->start();
    } else {
        showInformationMode();
    }
}

void AboutWindow::showInformationMode()
{
    // Stopping the timer lets a running splash be turned into the information window without
    // finishSplash() being called later.
    splashTimer_->stop();
    setCursor(Qt::ArrowCursor);
    okButton_->setEnabled(true);
    okButton_->show();
}

bool AboutWindow::inSplashMode() const
{
    // The mode is not stored: the running splash timer is the mode, so this is false before
    // open(), after the timeout and after closing.
    return splashTimer_->isActive();
}

void AboutWindow::showNextEmblemFrame()
{
    // Counts 0, 1, 2 and wraps: (2 + 1) % 3 is 0.
    emblemFrame_ = (emblemFrame_ + 1) % EmblemFrameCount;
    emblem_->setPicture(pictures::emblemFrame(emblemFrame_));
}

void AboutWindow::showInformation()
{
    program_.feedback().inform(help::InformationMessage(program_.values().NewLine),
                               help::InformationTitle);
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    program_.values().AboutSeen = 1;
    // Closing merely hides a widget unless it is set to delete itself, so its timers would go on;
    // a splash closed early would still reach finishSplash().
    splashTimer_->stop();
    emblemTimer_->stop();
    QWidget::closeEvent(event);
}
