/*
 * Finds the desktop and application-entry folders in the XDG order: an absolute environment
 * variable first, then for the desktop the user-dirs.dirs settings file, then fixed paths under
 * the home folder. ParseUserDir walks the file line by line and keeps the last line that ParseLine
 * accepts for the key. Every path returned is absolute, or nothing is returned.
 */
#include "uninstall/core/XdgFolders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace {

// An unset or relative value counts as absent, so the caller falls back to its default.
std::optional<std::string> AbsoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value && value[0] == '/')
        return std::string(value);
    return std::nullopt;
}

// Spaces, tabs and a stray carriage return are not part of any setting.
std::string_view TrimLeft(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t\r");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The value of one KEY="..." line, or nothing when the line sets another key
// or is malformed.
std::optional<std::string> ParseLine(std::string_view line, std::string_view key, const std::string& home)
{
    line = TrimLeft(line);
    // A commented line such as "# XDG_DESKTOP_DIR=..." fails here. A longer key such as
    // "XDG_DESKTOP_DIRX" passes but then fails the '=' test.
    if (line.substr(0, key.size()) != key)
        return std::nullopt;
    line = TrimLeft(line.substr(key.size()));
    if (line.empty() || line[0] != '=')
        return std::nullopt;
    line = TrimLeft(line.substr(1));
    if (line.empty() || line[0] != '"')
        return std::nullopt;
    line.remove_prefix(1);

    std::string value;
    size_t i = 0;
    for (; i < line.size() && line[i] != '"'; ++i) {
        // A backslash copies the next character as it is, so \" does not end the value. A lone
        // backslash at the very end is kept.
        if (line[i] == '\\' && i + 1 < line.size())
            ++i;
        value += line[i];
    }
    // Rejects a value with no closing quote, and any text other than spaces after it.
    if (i == line.size() || !TrimLeft(line.substr(i + 1)).empty())
        return std::nullopt;
    // Only "$HOME" alone or followed by '/' is expanded: "$HOME/Desktop" with home "/home/u" gives
    // "/home/u/Desktop", while "$HOMEDIR" is not expanded and is rejected as relative.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
        return home + value.substr(5);
    if (!value.empty() && value[0] == '/')
        return value;
    return std::nullopt;
}

} // namespace

std::optional<std::string> ParseUserDir(std::string_view text, std::string_view key, const std::string& home)
{
    std::optional<std::string> found;
    size_t start = 0;
    while (start < text.size()) {
        // The last line needs no newline; empty text never enters the loop and gives nothing.
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        // A later valid line replaces an earlier one.
        if (auto value = ParseLine(text.substr(start, end - start), key, home))
            found = std::move(value);
        start = end + 1;
    }
    return found;
}

std::optional<std::string> HomeFolder()
{
    if (auto home = AbsoluteVariable("HOME"))
        return home;
    // Used only when $HOME is unset or relative.
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && user->pw_dir[0] == '/')
        return std::string(user->pw_dir);
    return std::nullopt;
}

std::optional<std::string> DesktopFolder()
{
    const std::optional<std::string> home = HomeFolder();
    if (!home)
        return std::nullopt;
    const std::string config = AbsoluteVariable("XDG_CONFIG_HOME").value_or(*home + "/.config");
    // A missing or unreadable file gives empty text, so the ~/Desktop default applies.
    std::ifstream file(config + "/user-dirs.dirs", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseUserDir(text.str(), "XDG_DESKTOP_DIR", *home).value_or(*home + "/Desktop");
}

std::optional<std::string> ProgramsFolder()
{
    if (auto data = AbsoluteVariable("XDG_DATA_HOME"))
        return *data + "/applications";
    if (auto home = HomeFolder())
        return *home + "/.local/share/applications";
    return std::nullopt;
}
