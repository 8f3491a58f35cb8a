// The game program: opens its window and runs the message loop until the
// window is closed.
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/Window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    int fullScreen = 1;
    int firstLevel = 1;
    std::sscanf(commandLine.c_str(), "%d %d", &fullScreen, &firstLevel);

    if (!RegisterClass(WindowClass{"Floebound", WindowProc}))
        return 0;
    HWND window = CreateWindow("Floebound", "Floebound", fullScreen != 0, 640, 480);
    if (!window)
        return 0;
    ShowWindow(window);
    UpdateWindow(window);

    MSG message{};
    while (message.message != WM_QUIT) {
        if (PeekMessage(&message, true)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        } else {
            Sleep(5);
        }
    }
    UnregisterClass("Floebound");
    return 0;
}
