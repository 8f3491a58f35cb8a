// Message boxes: a test's recorder, else the window system's box, else stderr.
#include "platform/MessageBox.h"
#include "platform/WindowSystem.h"

#include <cstdio>

namespace {

MessageBoxHandler messageBoxHandler;

} // namespace

int MessageBox(HWND, const char* text, const char* caption, UINT)
{
    text = text ? text : "";
    caption = caption ? caption : "";
    if (messageBoxHandler) {
        messageBoxHandler(text, caption);
        return IDOK;
    }
    if (!CurrentWindowSystem().ShowMessageBox(text, caption))
        std::fprintf(stderr, "%s: %s\n", caption, text);
    return IDOK;
}

void SetMessageBoxHandler(MessageBoxHandler handler) { messageBoxHandler = std::move(handler); }
