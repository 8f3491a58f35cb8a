// Telling whether a window manager runs on an X display, on a bare X server
// (run under Xvfb, see CMakeLists) where the test plays the window manager's
// claim itself.
// Before Xlib, whose macros (None, Bool) break it.
#include <gtest/gtest.h>

#include "platform/sdl/X11WindowManager.h"
#include "support/CaseName.h"

#include <X11/Xatom.h>

#include <cstdlib>
#include <cstring>

#include <ostream>

namespace {

enum class Claim {
    Nothing,             // no window manager ever ran
    Answered,            // the named window names itself: one runs
    Unanswered,          // the named window says nothing
    OfAGoneWindow,       // the window manager died, its window with it
    NamingAnotherWindow, // the named window points elsewhere
};

void PrintTo(Claim claim, std::ostream* out)
{
    static const char* const names[] = {"Nothing", "Answered", "Unanswered", "OfAGoneWindow", "NamingAnotherWindow"};
    *out << names[static_cast<int>(claim)];
}

struct ClaimCase {
    Claim claim;
    bool runs;
};

void PrintTo(const ClaimCase& c, std::ostream* out) { PrintTo(c.claim, out); }

class X11WindowManagerTest : public testing::TestWithParam<ClaimCase> {
protected:
    void SetUp() override
    {
        // Only on an X server meant for it: the test writes on the root window.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::strcmp(driver, "x11") != 0)
            GTEST_SKIP() << "not on X";
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr) << "no X display";
        root = DefaultRootWindow(display);
        check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        if (NamedBy(root) != None)
            GTEST_SKIP() << "a window manager runs on this display";
    }
    void TearDown() override
    {
        if (!display)
            return;
        XDeleteProperty(display, root, check);
        XCloseDisplay(display);
    }

    Window MakeWindow() { return XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0); }
    void Name(Window on, Window named)
    {
        XChangeProperty(display, on, check, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&named), 1);
    }
    Window NamedBy(Window on)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining, &data);
        const Window named = count == 1 ? *reinterpret_cast<Window*>(data) : None;
        if (data)
            XFree(data);
        return named;
    }

    Display* display = nullptr;
    Window root = None;
    Atom check = None;
};

TEST_P(X11WindowManagerTest, BelievesOnlyAClaimItsWindowAnswers)
{
    const Window manager = MakeWindow();
    const Window other = MakeWindow();
    switch (GetParam().claim) {
    case Claim::Nothing: break;
    case Claim::Answered:
        Name(root, manager);
        Name(manager, manager);
        break;
    case Claim::Unanswered: Name(root, manager); break;
    case Claim::OfAGoneWindow:
        Name(root, manager);
        Name(manager, manager);
        XDestroyWindow(display, manager);
        break;
    case Claim::NamingAnotherWindow:
        Name(root, manager);
        Name(manager, other);
        break;
    }
    XSync(display, False);
    // Asking about a gone window raises an X error: it must not end the program.
    EXPECT_EQ(X11WindowManagerRuns(display), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(X11, X11WindowManagerTest,
                         testing::Values(ClaimCase{Claim::Nothing, false}, ClaimCase{Claim::Answered, true},
                                         ClaimCase{Claim::Unanswered, false}, ClaimCase{Claim::OfAGoneWindow, false},
                                         ClaimCase{Claim::NamingAnotherWindow, false}),
                         CaseName());

} // namespace
