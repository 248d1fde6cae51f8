#pragma once

#include <QWidget>

class QSvgRenderer;

// A picture control that draws an SVG resource stretched to its size, sharp at any scale.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(const QString& objectName, const QString& resource, QWidget* parent);

    void setPicture(const QString& resource);
    const QString& picture() const { return resource_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSvgRenderer* renderer_ = nullptr;
};
