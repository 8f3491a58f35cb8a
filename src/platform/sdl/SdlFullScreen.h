#pragma once
// Desktop full screen for an SDL window. SDL asks the window manager for it;
// where none answers (a bare X server) SDL still reports the display's size
// while the window stays as it was, so the window is instead made borderless
// and placed over the whole display, and put back when full screen ends.
#include <SDL.h>

#include <map>

class SdlFullScreen {
public:
    void Enter(SDL_Window* window);
    void Leave(SDL_Window* window);
    // The window is about to be destroyed.
    void Forget(SDL_Window* window);

private:
    // Where a window covering the display stood before.
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool bordered = true;
    };
    void Cover(SDL_Window* window);

    std::map<SDL_Window*, Placement> covering_;
};
