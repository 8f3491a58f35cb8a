/*
 * Returns each global piece of the platform layer to its starting state in one call. The windows
 * are reset first, closing them through whatever window system was installed before it is dropped.
 */
#include "platform/PlatformState.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/InputHook.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/WindowSystem.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/sdl/SdlControllers.h"

void ResetPlatformState()
{
    ResetWindows();
    ClearMessageQueue();
    SetInputHook(nullptr);
    CloseControllers();
    ReleaseAllKeys();
    ResetCursorCount();
    SetMessageBoxHandler(nullptr);
    SetClock(nullptr);
    ResetGraphicsHooks();
}
