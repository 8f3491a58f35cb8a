#pragma once
// Whether a window manager runs on an X display. Only a window manager makes
// a window full screen there; on a bare X server the request goes unanswered.
#include <X11/Xlib.h>

// True when a window manager that follows the desktop conventions (EWMH)
// has named its check window on the root window and that window is alive
// and names itself.
bool X11WindowManagerRuns(Display* display);
