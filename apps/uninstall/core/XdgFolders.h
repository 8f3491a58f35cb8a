#pragma once
// Where this desktop keeps shortcuts: the desktop folder and the folder of
// application entries that menus are built from.
#include <optional>
#include <string>
#include <string_view>

// $HOME, else the home folder of the password database.
std::optional<std::string> HomeFolder();

// XDG_DESKTOP_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config/user-dirs.dirs), else ~/Desktop.
std::optional<std::string> DesktopFolder();

// $XDG_DATA_HOME/applications, else ~/.local/share/applications.
std::optional<std::string> ProgramsFolder();

// The last valid setting of `key` in the text of a user-dirs.dirs file:
// KEY="$HOME/..." or KEY="/absolute", with backslash escapes. Relative values
// are not valid there and are skipped.
std::optional<std::string> ParseUserDir(std::string_view text, std::string_view key, const std::string& home);
