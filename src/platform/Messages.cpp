// The message queue: events pumped from the window system, posted messages,
// and dispatch to the window procedure.
#include "platform/Messages.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/InputHook.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"

#include <deque>

namespace {

// Messages in arrival order: posting appends and PeekMessage takes from the front.
std::deque<MSG> messageQueue;
// Not owned, and it stays installed until SetInputHook(nullptr).
IInputHook* inputHook = nullptr;

// Handed to the window system for one pump. Each event passes the hook first, and a false answer
// drops the message or leaves the key table unchanged.
class QueueSink final : public IEventSink {
public:
    void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (!inputHook || inputHook->Message(window, message, wParam, lParam))
            PostMessage(window, message, wParam, lParam);
    }
    void SetKey(int virtualKey, bool down) override
    {
        if (!inputHook || inputHook->Key(virtualKey, down))
            SetKeyDown(virtualKey, down);
    }
};

} // namespace

BOOL PeekMessage(MSG* message, bool remove)
{
    // New events are pumped only when the queue is empty, so already posted messages come out
    // before anything newer. BeforePump runs just before each such pump.
    if (messageQueue.empty()) {
        if (inputHook)
            inputHook->BeforePump();
        QueueSink sink;
        CurrentWindowSystem().PumpEvents(GetGameWindow(), sink);
    }
    if (messageQueue.empty())
        return 0;
    *message = messageQueue.front();
    // Without removal the message stays at the front, and the next peek returns it again without
    // pumping.
    if (remove)
        messageQueue.pop_front();
    return 1;
}

void WaitMessage(DWORD milliseconds)
{
    // Returns at once while messages are waiting.
    if (messageQueue.empty())
        CurrentWindowSystem().WaitEvents(milliseconds);
}

BOOL TranslateMessage(const MSG*) { return 0; }

LRESULT DispatchMessage(const MSG* message)
{
    // A null window, such as WM_QUIT's, or a window that is no longer the game window returns 0
    // without any call.
    if (!IsGameWindow(message->hwnd) || !message->hwnd->procedure)
        return 0;
    return message->hwnd->procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

void PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    messageQueue.push_back(MSG{window, message, wParam, lParam, timeGetTime()});
}

// The exit code travels in wParam. Because the window is null, DispatchMessage ignores the
// message, so the loop must check for WM_QUIT itself.
void PostQuitMessage(int exitCode) { PostMessage(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Bypasses the queue, and the input hook never sees it.
    const MSG sent{window, message, wParam, lParam, timeGetTime()};
    return DispatchMessage(&sent);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM, LPARAM)
{
    // DestroyWindow in turn sends WM_DESTROY to the procedure.
    if (message == WM_CLOSE)
        DestroyWindow(window);
    return 0;
}

void ClearMessageQueue() { messageQueue.clear(); }

void SetInputHook(IInputHook* hook) { inputHook = hook; }
