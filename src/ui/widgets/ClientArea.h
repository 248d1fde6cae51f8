#pragma once

#include <QWidget>

// The area of a window below its menu bar, where the design's controls stand. Named after the
// window's heading, it is a form whose name a screen reader speaks as the focus comes into the
// window.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
