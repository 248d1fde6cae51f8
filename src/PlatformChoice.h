#pragma once

// Before the application starts: runs Lumex on X wherever an X display answers, also in a Wayland
// session, because only X lets a program centre its windows and keep them on top; on Wayland when
// only a Wayland display is there. A platform named in QT_QPA_PLATFORM or with -platform is left to
// Qt. When neither an X nor a Wayland display can be reached, says so in one line on stderr, naming
// the variables it looked at, and returns false: the program cannot start.
bool choosePlatform(bool platformNamed);
