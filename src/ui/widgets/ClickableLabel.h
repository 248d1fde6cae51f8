#pragma once

#include <QLabel>

// A caption that acts as a button: a click of the left mouse button, or a screen reader's press,
// reports clicked().
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

public slots:
    void click();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
