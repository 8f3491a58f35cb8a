#pragma once
// Removing the game's desktop and menu entries.
#include <optional>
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

// True when the entry `name` + ".desktop" of `kind` starts the game in
// `gameFolder`: a plain file (a link is read through) whose "Path=" line
// names that folder, as the install script writes it.
bool IsEntryOfGame(ShortcutFolder kind, const std::string& name, const std::string& gameFolder);
