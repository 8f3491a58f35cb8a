#pragma once
// The program's message boxes: an empty caption, the text and an OK button.
#include <gtk/gtk.h>
#include <string_view>

// Shows `text` modally, owned by `owner` (none before the dialog exists),
// and returns once it is closed. Bytes that are not UTF-8, as a file name
// may hold, are shown as replacement characters.
void ShowMessageBox(GtkWindow* owner, std::string_view text);
