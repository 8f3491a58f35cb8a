/*
 * Tracks, for each save file name, the bytes last read or written, the records they came from, and
 * whether the file was unreadable. OpenSaveFile marks a file unreadable when it exists but cannot
 * be opened as a regular file. From then on NoteSaveFileRead ignores that file and WriteSaveFile
 * refuses it. In IfChanged mode WriteSaveFile compares the records first and then the bytes before
 * it replaces the file atomically. The folder prefix set by ChooseSaveFolder or UseSaveFolder
 * applies to every path built after the call.
 */
#include "state/SaveFile.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

namespace {

struct SaveFileState {
    std::optional<std::string> known; // the bytes read or last written
    // The records those bytes were made from; while they are unchanged so
    // are the bytes.
    std::optional<std::string> records;
    // Set by OpenSaveFile, and cleared only when ResetSaveFiles empties the map.
    bool unreadable = false;
    bool told = false; // the player was told of a problem with it
};

// Entries are made on first use through operator[], keyed by file name.
std::map<std::string, SaveFileState, std::less<>> saveFiles;
// Empty: the working folder; otherwise ends with a slash.
std::string saveFolder;

// No separator is added here: saveFolder is empty or already ends with a slash.
std::string PathOf(const char* name) { return saveFolder + name; }

// Whether a file can be made in the folder (permissions alone do not tell:
// root, read-only mounts, a folder removed under the game).
bool CanMakeFilesIn(const std::string& folder)
{
    // mkstemp replaces the six X's and creates the file; the file is closed and removed at once,
    // leaving the folder as it was.
    std::string pattern = folder + ".floebound-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(pattern.c_str());
    return true;
}

std::string XdgDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored; with no HOME either, the path starts at the root.
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/floebound/";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share/floebound/";
}

const char* WhatItHolds(std::string_view name)
{
    if (name == "gu.gam")
        return "the player profiles";
    if (name == "hs.ils")
        return "the high scores";
    return "the settings";
}

void TellOnce(SaveFileState& file, const std::string& text)
{
    // Gives one message per file, until ResetSaveFiles clears the map.
    if (file.told)
        return;
    file.told = true;
    MessageBox(nullptr, text.c_str(), "Floebound", MB_OK);
}

} // namespace

std::string ChooseSaveFolder()
{
    saveFolder.clear();
    // Returns "." but leaves saveFolder empty, so paths stay relative to the working folder.
    if (CanMakeFilesIn("./"))
        return ".";
    const std::string xdg = XdgDataFolder();
    std::error_code error;
    std::filesystem::create_directories(xdg, error);
    // When the data folder cannot be made, saving falls back to the working folder even though it
    // failed the write test.
    if (error) {
        Log(LogLevel::Error, "save", "the working folder cannot be written and \"%s\" cannot be made: %s", xdg.c_str(),
            error.message().c_str());
        return ".";
    }
    saveFolder = xdg;
    Log(LogLevel::Info, "save", "the working folder cannot be written: saving in \"%s\"", xdg.c_str());
    return xdg;
}

FILE* OpenSaveFile(const char* name)
{
    RemoveStaleTemporaries(PathOf(name));
    // Cleared first, so a nonzero errno afterwards comes from this open or the checks below; a
    // zero one is reported as "unknown error".
    errno = 0;
    FILE* file = OpenFile(PathOf(name), "rb");
    // A missing file is the normal first run: nothing is recorded or shown.
    if (!file && errno == ENOENT)
        return nullptr;
    // A folder in its place opens but reads nothing.
    struct stat info;
    if (file && ::fstat(::fileno(file), &info) == 0 && S_ISREG(info.st_mode))
        return file;
    if (file) {
        std::fclose(file);
        // EISDIR gives the message a reason for any file that is not regular, including one fstat
        // could not inspect.
        errno = EISDIR;
    }
    // Marked unreadable so that every later write of this file is refused.
    SaveFileState& state = saveFiles[name];
    state.unreadable = true;
    const char* reason = errno ? std::strerror(errno) : "unknown error";
    const std::string path = PathOf(name);
    Log(LogLevel::Error, "save", "cannot read \"%s\": %s; it is left as it is and not saved over", path.c_str(),
        reason);
    TellOnce(state, "\"" + path + "\" (" + WhatItHolds(name) + ") cannot be read: " + reason +
                        ".\nThe file is left as it is, and changes to " + WhatItHolds(name) +
                        " are not saved while the game runs.");
    return nullptr;
}

void NoteSaveFileRead(const char* name, std::string_view records, const std::string& bytes)
{
    SaveFileState& state = saveFiles[name];
    // After a failed open the known bytes and records stay unset.
    if (!state.unreadable) {
        state.known = bytes;
        state.records = records;
    }
}

bool WriteSaveFile(const char* name, std::string_view records, std::string (*makeBytes)(), SaveMode mode)
{
    SaveFileState& state = saveFiles[name];
    if (state.unreadable)
        return false;
    // An empty optional never equals the records, so a file not yet read goes on to make its
    // bytes.
    if (mode == SaveMode::IfChanged && state.records == records)
        return true;
    // Stored before the byte check, so the next frame's record comparison matches even when
    // nothing was written.
    state.records = records;
    const std::string bytes = makeBytes();
    if (mode == SaveMode::IfChanged && (!state.known || *state.known == bytes))
        return true;
    // Once tried, the same bytes are not tried again until they change.
    state.known = bytes;
    errno = 0;
    // On failure `known` already holds these bytes, so IfChanged does not retry them every frame;
    // an Always write still tries again.
    if (WriteFileAtomically(PathOf(name), bytes.data(), bytes.size()))
        return true;
    const char* reason = errno ? std::strerror(errno) : "unknown error";
    const std::string path = PathOf(name);
    Log(LogLevel::Error, "save", "cannot write \"%s\": %s", path.c_str(), reason);
    std::string what = WhatItHolds(name);
    // Capitalises the first letter, so "the high scores" becomes "The high scores".
    what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
    TellOnce(state, what + " cannot be saved in this folder (\"" + path + "\": " + reason +
                        ").\nChanges to them are not kept after the game ends.");
    return false;
}

void UseSaveFolder(const std::string& folder)
{
    saveFolder = folder;
    // Adds the trailing slash PathOf relies on: "saves" becomes "saves/", while an empty folder
    // stays empty.
    if (!saveFolder.empty() && saveFolder.back() != '/')
        saveFolder += '/';
}

const std::string& SaveFolder() { return saveFolder; }

void ResetSaveFiles()
{
    // Also clears the unreadable and told marks, so each file's messages can be shown again.
    saveFiles.clear();
    saveFolder.clear();
}
