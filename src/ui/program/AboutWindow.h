#pragma once

#include "ui/desktop/WindowContext.h"

#include <QWidget>

class QPushButton;
class QTimer;
class SvgPicture;

// `sobre`: at start-up the splash, later the About window. Its emblem cycles through three
// frames; a click on the small notebook shows the information about Lumex.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(const WindowContext& context);

    // The opening steps; splash mode until the window has closed once, else information mode.
    void open();
    // Help -> About: no splash timer, the normal pointer, "&OK" shown.
    void showInformationMode();

    bool inSplashMode() const;
    // Which of the three emblem frames is shown (0, 1, 2).
    int emblemFrame() const { return emblemFrame_; }

signals:
    // The splash's time is up.
    void splashTimeUp();
    // The splash was closed before its time was up.
    void splashClosedEarly();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNextEmblemFrame();
    void showInformation();

    WindowContext context_;
    QTimer* splashTimer_ = nullptr;
    QTimer* emblemTimer_ = nullptr;
    SvgPicture* emblem_ = nullptr;
    QPushButton* okButton_ = nullptr;
    int emblemFrame_ = 0;
};
