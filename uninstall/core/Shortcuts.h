#pragma once
// Removing the game's desktop and menu entries.
#include <string>

enum ShortcutFolder {
    SF_DESKTOP,  // the user's desktop
    SF_PROGRAMS, // the folder of application entries (the start menu)
};

// With `isFile`, deletes the entry `name` + ".desktop" in the folder of
// `kind`; otherwise removes the subfolder `name` there if it is empty.
// Backslashes in `name` separate subfolders. Returns 1 when something was
// deleted, 0 when not, when `name` is empty or the folder is unknown.
int DeleteShortcut(ShortcutFolder kind, const std::string& name, bool isFile);
