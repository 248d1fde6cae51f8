#pragma once

#include <QString>

// The lesson's messages as its pages print them, once for every test that expects them.
inline const QString MsgDone = QStringLiteral("This exercise has been accomplished. If you want "
                                              "to restart it, click on the \"Restart\" button.");
