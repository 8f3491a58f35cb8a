#pragma once
// Modal message boxes with an OK button. Where no box can be shown (no
// display), the text goes to standard error and the call answers IDOK.
#include "platform/WinTypes.h"

#include <functional>
#include <string>

int MessageBox(HWND window, const char* text, const char* caption, UINT flags);

// Tests route boxes to a recorder; an empty handler restores the real boxes.
using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
