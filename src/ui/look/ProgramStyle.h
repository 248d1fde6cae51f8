#pragma once

#include "ui/look/PictureKeepingStyle.h"

// The style the program wraps the desktop's in: the picture-keeping style, whose menus let the
// arrow keys rest on a disabled item, as Windows' menus do. Where the keys skip it, a learner who
// cannot see the menu never hears that Listen exists, nor why it is off: the item's description
// says so ("needs speech-dispatcher with a Hungarian voice"). A disabled item still does nothing.
class ProgramStyle : public PictureKeepingStyle {
    Q_OBJECT
public:
    explicit ProgramStyle(const QString& baseStyle);

    // Wraps the application's style, once.
    static void install();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
