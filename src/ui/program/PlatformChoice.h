#pragma once

// Before the application starts: runs Lumex on X wherever an X display is there, also in a Wayland
// session, because only X lets a program centre its windows and keep them on top. A dead X display
// still falls back to Wayland. An explicit QT_QPA_PLATFORM (or -platform) is left as it is.
void choosePlatform();
