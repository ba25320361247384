// Whether the program has a display to show its window on. Without one, Qt's X11 and Wayland
// platforms end the program with an abort (a core dump, status 134), which reads as a crash:
// the program says instead in one line what is missing and what to do, and exits with status 1.
#pragma once

namespace ionvale {

// Before the application exists. Where no display is named (neither DISPLAY nor WAYLAND_DISPLAY)
// and the platform asked for is the desktop's (QT_QPA_PLATFORM empty, "xcb" or "wayland"), says
// so and returns false. Otherwise returns true, and should the platform then fail to connect to
// the display named, the program says that and ends with status 1. Windows always has a display.
bool displayAvailable();

} // namespace ionvale
