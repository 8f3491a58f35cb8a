#include "platform/sdl/X11WindowManager.h"

#include <X11/Xatom.h>

namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The window named by `window`'s check property, or None. The window named
// on the root may be gone (a window manager that died leaves its claim
// behind): Xlib's default handler would end the program on that error.
Window CheckWindowOf(Display* display, Window window, Atom check)
{
    XSync(display, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                          &remaining, &data);
    XSync(display, False);
    XSetErrorHandler(previous);
    Window named = None;
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1 && data)
        named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return named;
}

} // namespace

bool X11WindowManagerRuns(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    const Window claimed = CheckWindowOf(display, DefaultRootWindow(display), check);
    return claimed != None && CheckWindowOf(display, claimed, check) == claimed;
}
