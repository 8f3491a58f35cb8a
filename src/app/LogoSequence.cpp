// The pictures before the game (the studio's logos over a background that
// fades in and out) and the closing picture after it.
#include "app/Application.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Messages.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "render/pictures/LogoScreen.h"
#include "resources/Archives.h"

#include <cstdio>

namespace {

CGLogoBackGround logoBackground;
CGLogoScreen logoScreen;

bool IsKeyDown(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

// Takes at most one waiting message and hands it to the window procedure;
// the quit message stays in `message` for the caller to see.
void PumpOneMessage(MSG* message)
{
    if (PeekMessage(message, true) && message->message != WM_QUIT) {
        TranslateMessage(message);
        DispatchMessage(message);
    }
}

void DrawEmptyFrame()
{
    if (BeginFrame()) {
        EndScene();
        PresentFrame();
    }
}

enum class PassEnd { Continue, Finished, Skipped, DeviceGone, Quit };

// One pass of a logo loop: a message, device recovery, one frame of the
// picture work, Escape and a short rest.
template <typename Work>
PassEnd LogoPass(MSG* message, Work work)
{
    PumpOneMessage(message);
    // The window was closed: stop at once, the main loop must not start.
    if (message->message == WM_QUIT)
        return PassEnd::Quit;
    if (renderDisplay.renderStatus & RS_DEVICE_LOST) {
        logoBackground.Suspend();
        logoScreen.Suspend();
        if (!RestoreLostDevice(nullptr))
            return PassEnd::DeviceGone;
        logoBackground.Resume();
        logoScreen.Resume();
    }
    BeginFrame();
    const int running = work();
    EndScene();
    PresentFrame();
    if (IsKeyDown(VK_ESCAPE)) {
        DrawEmptyFrame();
        return PassEnd::Skipped;
    }
    Sleep(10);
    return running > 0 ? PassEnd::Continue : PassEnd::Finished;
}

template <typename Work>
PassEnd LogoLoop(MSG* message, Work work)
{
    PassEnd end;
    while ((end = LogoPass(message, work)) == PassEnd::Continue) {}
    return end;
}

} // namespace

void PlayLogoSequence(MSG* message)
{
    logoBackground.Load("L_EMPTY.JPG");
    logoBackground.startTime = timeGetTime();
    if (LogoLoop(message, [] { return logoBackground.FadeIn(); }) != PassEnd::Finished) {
        logoBackground.Release();
        return;
    }

    char name[32];
    for (int n = 1;; ++n) {
        std::snprintf(name, sizeof name, "L%d.JPG", n);
        if (!textureArchive.GetFile(name))
            break;
        logoScreen.Load(name);
        logoScreen.startTime = timeGetTime();
        const PassEnd end = LogoLoop(message, [] {
            logoBackground.DrawSteady();
            return logoScreen.Step();
        });
        logoScreen.Release();
        if (end != PassEnd::Finished) {
            logoBackground.Release();
            return;
        }
    }

    logoBackground.startTime = timeGetTime();
    LogoLoop(message, [] { return logoBackground.FadeOut(); });
    logoBackground.Release();
}

void ShowExitScreen(MSG* message)
{
    logoBackground.LoadFromLevelTextures("C1.JPG");
    const DWORD start = timeGetTime();
    for (;;) {
        PumpOneMessage(message);
        BeginFrame();
        logoBackground.DrawSteady();
        EndScene();
        PresentFrame();
        if (timeGetTime() - start > 10000 || IsKeyDown(VK_ESCAPE) || IsKeyDown(VK_SPACE))
            break;
        Sleep(10);
    }
    DrawEmptyFrame();
    logoBackground.Release();
}
