/*
 * Tracks each save file by name, so that a file which cannot be read is never written over and
 * each file's problem is shown to the player at most once. OpenSaveFile removes leftover
 * temporaries and opens the file. It treats a missing file as normal and any other failure as a
 * problem. NoteSaveFileRead records the bytes read, and WriteSaveFile compares against them to
 * skip unchanged writes before it replaces the file atomically.
 */
#include "app/state/SaveFile.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

namespace {

struct SaveFileState {
    std::optional<std::string> known; // the bytes read or last written
    bool unreadable = false;
    bool told = false; // the player was told of a problem with it
};

// Keyed by file name with a transparent comparator; an entry is created on first use.
std::map<std::string, SaveFileState, std::less<>> saveFiles;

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
    if (file.told)
        return;
    file.told = true;
    MessageBox(nullptr, text.c_str(), "Floebound", MB_OK);
}

} // namespace

FILE* OpenSaveFile(const char* name)
{
    RemoveStaleTemporaries(name);
    errno = 0;
    FILE* file = OpenFile(name, "rb");
    // A missing file is not marked unreadable, so it can still be written later.
    if (!file && errno == ENOENT)
        return nullptr;
    // A folder in its place opens but reads nothing.
    struct stat info;
    if (file && ::fstat(::fileno(file), &info) == 0 && S_ISREG(info.st_mode))
        return file;
    if (file) {
        std::fclose(file);
        // A directory in the file's place is reported as EISDIR.
        errno = EISDIR;
    }
    SaveFileState& state = saveFiles[name];
    // Once a file is marked unreadable, every later WriteSaveFile for its name returns false, so
    // the unreadable file stays untouched.
    state.unreadable = true;
    const char* reason = errno ? std::strerror(errno) : "unknown error";
    Log(LogLevel::Error, "save", "cannot read \"%s\": %s; it is left as it is and not saved over", name, reason);
    TellOnce(state, std::string("\"") + name + "\" (" + WhatItHolds(name) + ") cannot be read: " + reason +
                        ".\nThe file is left as it is, and changes to " + WhatItHolds(name) +
                        " are not saved while the game runs.");
    return nullptr;
}

void NoteSaveFileRead(const char* name, const std::string& bytes)
{
    SaveFileState& state = saveFiles[name];
    // The bytes of an unreadable file are never recorded.
    if (!state.unreadable)
        state.known = bytes;
}

bool WriteSaveFile(const char* name, const std::string& bytes, SaveMode mode)
{
    SaveFileState& state = saveFiles[name];
    if (state.unreadable)
        return false;
    // In IfChanged mode nothing is written when no bytes were ever read or written for this name,
    // or when the bytes match the known ones. Both cases count as success.
    if (mode == SaveMode::IfChanged && (!state.known || *state.known == bytes))
        return true;
    // Once tried, the same bytes are not tried again until they change.
    state.known = bytes;
    errno = 0;
    if (WriteFileAtomically(name, bytes.data(), bytes.size()))
        return true;
    const char* reason = errno ? std::strerror(errno) : "unknown error";
    Log(LogLevel::Error, "save", "cannot write \"%s\": %s", name, reason);
    std::string what = WhatItHolds(name);
    // Capitalizes the first letter to start the sentence, so "the settings" becomes "The
    // settings".
    what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
    TellOnce(state, what + " cannot be saved in this folder (\"" + name + "\": " + reason +
                        ").\nChanges to them are not kept after the game ends.");
    return false;
}

// Forgets every file's state, including its unreadable and told flags.
void ResetSaveFiles() { saveFiles.clear(); }
