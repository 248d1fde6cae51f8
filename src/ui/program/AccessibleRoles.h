#pragma once

// Lets screen readers hear the program's own controls for what they are: a caption or picture
// that acts when clicked is a button a screen reader can press, and a window built on a plain
// widget (the About window, the background) is a window with its title.
void installAccessibleRoles();
