/*
 * Puts the platform layer back to its start: windows, message queue, input hook, held keys, cursor
 * count, message-box handler, clock and graphics hooks, each in turn.
 */
#include "platform/PlatformState.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/InputHook.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/WindowSystem.h"
#include "platform/graphics/GraphicsTestHooks.h"

void ResetPlatformState()
{
    ResetWindows();
    ClearMessageQueue();
    SetInputHook(nullptr);
    ReleaseAllKeys();
    ResetCursorCount();
    SetMessageBoxHandler(nullptr);
    SetClock(nullptr);
    ResetGraphicsHooks();
}
