/*
 * Turns SDL game-controller events into the game's key presses. Controllers are opened when
 * reported and kept by joystick instance id, which is what removal, button and axis events carry.
 * Buttons and the left stick's axes go to one shared ControllerKeys, which reports each key change
 * through a callback that sets the key and posts a key message to the window. StartControllers has
 * to run before controller events arrive, and CloseControllers closes every handle and clears the
 * key state.
 */
#include "platform/sdl/SdlControllers.h"
#include "platform/ControllerKeys.h"
#include "platform/Log.h"

#include <map>
#include <optional>

namespace {

// Keyed by instance id rather than device index, because the device-added event gives an index
// that Open converts while the other events give the id.
std::map<SDL_JoystickID, SDL_GameController*> openControllers;
ControllerKeys controllerKeys;

// Buttons not listed here produce no key at all.
std::optional<PadButton> ButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    default: return std::nullopt;
    }
}

// Only the left stick's two axes are passed on, and the other stick and the triggers are dropped.
std::optional<PadAxis> AxisOf(Uint8 axis)
{
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::X;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::Y;
    default: return std::nullopt;
    }
}

void Open(int deviceIndex)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller already open under this id is not opened a second time, even if it is reported
    // as added again.
    if (openControllers.count(id))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log(LogLevel::Warning, "input", "cannot open the game controller %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    openControllers[id] = controller;
    Log(LogLevel::Info, "input", "game controller \"%s\" connected", SDL_GameControllerName(controller));
}

} // namespace

void StartControllers()
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log(LogLevel::Warning, "input", "game controllers cannot be used: %s", SDL_GetError());
}

bool TranslateControllerEvent(const SDL_Event& event, PlatformWindow* window, IEventSink& sink)
{
    // Without a window a key change is dropped entirely, neither set in the sink nor posted.
    const auto change = [&](int key, bool down) {
        if (!window)
            return;
        sink.SetKey(key, down);
        sink.Post(window, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(key), 0);
    };
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        // ControllerKeys gets the change callback before the handle is closed and the entry
        // erased, while an id that was never opened is ignored.
        if (const auto found = openControllers.find(event.cdevice.which); found != openControllers.end()) {
            controllerKeys.Remove(event.cdevice.which, change);
            SDL_GameControllerClose(found->second);
            openControllers.erase(found);
        }
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = ButtonOf(event.cbutton.button))
            controllerKeys.Button(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN, change);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (const auto axis = AxisOf(event.caxis.axis))
            controllerKeys.Axis(event.caxis.which, *axis, event.caxis.value, change);
        return true;
    // False tells the caller the event is not a controller's, so it is handled as a window event.
    default: return false;
    }
}

void CloseControllers()
{
    for (const auto& [id, controller] : openControllers)
        SDL_GameControllerClose(controller);
    openControllers.clear();
    controllerKeys.Clear();
}
