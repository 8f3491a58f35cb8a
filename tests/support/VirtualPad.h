#pragma once
// A game controller that exists only in SDL: attached as a virtual joystick
// of the game-controller kind, so SDL maps its buttons and axes one to one
// and reports it plugged in and pulled out like a real one. SDL's video is
// started too: the window system pumps SDL's events only once it runs. SDL
// drops controller input while no window of the program has the keyboard
// focus, as the off-screen windows of the tests never do: the pad is heard
// in the background.
// Header only: the suites that use it link SDL themselves.
#include <SDL.h>

class VirtualPad {
public:
    VirtualPad()
    {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Floebound test pad";
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        if (deviceIndex >= 0)
            joystick = SDL_JoystickOpen(deviceIndex);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Attached() const { return joystick != nullptr; }
    void Press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED); }
    void Release(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED); }
    void Tilt(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick, axis, value); }
    void Unplug()
    {
        if (!joystick)
            return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(deviceIndex);
    }

private:
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};
