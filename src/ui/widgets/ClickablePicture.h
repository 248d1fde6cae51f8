#pragma once

#include "ui/widgets/SvgPicture.h"

// A picture that acts as a button: a click of the left mouse button, or a screen reader's press,
// reports clicked().
class ClickablePicture : public SvgPicture {
    Q_OBJECT
public:
    using SvgPicture::SvgPicture;

public slots:
    void click();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
