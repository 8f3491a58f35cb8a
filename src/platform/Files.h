#pragma once
// Files named the way the game's data names them: backslash separators and
// any letter case. Paths are translated to this system's separators and,
// where the exact path does not exist, resolved one component at a time
// ignoring letter case.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// The path to use on this system for a game path. Components that exist in
// some letter case take the case found on disk; the rest stay as given.
std::string ResolvePath(std::string_view gamePath);

// Opens like fopen. Reading in text mode (no 'b' in the mode) turns CR LF
// into LF, as the game's text readers expect.
FILE* OpenFile(std::string_view gamePath, const char* mode);

bool FileExists(std::string_view gamePath);
bool DirectoryExists(std::string_view gamePath);

// Reads a whole file. False when it cannot be opened or read.
bool ReadWholeFile(std::string_view gamePath, std::string& contents);
// The same in text mode: CR LF read as LF.
bool ReadWholeTextFile(std::string_view gamePath, std::string& contents);

// Replaces a file's content so that it is never lost or half written: the
// bytes go to a temporary file beside it, are flushed to disk, and the
// temporary file is renamed over the old one.
bool WriteFileAtomically(std::string_view gamePath, const void* data, std::size_t size);
// Removes the temporary files that interrupted WriteFileAtomically calls
// left beside this file.
void RemoveStaleTemporaries(std::string_view gamePath);
