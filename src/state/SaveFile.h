#pragma once
// Reading and writing the three files the game keeps between runs. The
// game's own copy of each is written whole on saving, so an interrupted save
// leaves the previous file. A file that exists but cannot be read is never
// written over: it may hold what the player wants back.
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

enum class SaveMode {
    Always,    // at shutdown
    IfChanged, // while playing: only bytes that differ from the file's
};

// Opens a save file for binary reading, first removing the temporaries an
// interrupted save left beside it. nullptr when there is none, and when it
// cannot be read: that is logged and told to the player once.
FILE* OpenSaveFile(const char* name);

// The memory of the records a file's bytes are made from. The frame loop
// asks every frame whether a file changed: comparing these few hundred bytes
// with their copy from the last read or write answers that without making
// the file's bytes.
template <class Records>
std::string_view RecordsOf(const Records& records)
{
    static_assert(std::has_unique_object_representations_v<Records>, "records must compare as bytes");
    return {reinterpret_cast<const char*>(&records), sizeof records};
}

// Notes the bytes the file holds as far as the game is concerned, right
// after reading it, and the records they were made from; IfChanged writes
// compare with these.
void NoteSaveFileRead(const char* name, std::string_view records, const std::string& bytes);

// Replaces the file whole with makeBytes(), made from `records`. Refused for
// a file that could not be read; a failure is logged and told to the player
// once, and the previous file stays. IfChanged writes nothing while the
// records are those last read or written, for a file not yet read, or when
// the bytes are those last read or written.
bool WriteSaveFile(const char* name, std::string_view records, std::string (*makeBytes)(),
                   SaveMode mode = SaveMode::Always);

// Chooses where the files are kept: the working folder when files can be
// made in it; otherwise (an installed game) the XDG data folder,
// $XDG_DATA_HOME/floebound or ~/.local/share/floebound, made when missing.
// Until this is called the working folder is used. Returns the folder.
std::string ChooseSaveFolder();

// Keeps the files in `folder` instead (a replay's own, so that it neither
// reads nor touches the player's files).
void UseSaveFolder(const std::string& folder);

// The folder chosen, ending with a slash; empty for the working folder.
const std::string& SaveFolder();

// Forgets what was read, written and told, and the folder chosen (tests
// start from nothing).
void ResetSaveFiles();
