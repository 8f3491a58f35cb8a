/*
 * Finds the folder holding the game's data by testing for a marker file in a fixed list of
 * candidates, then makes the first match the working folder so relative paths open.
 * DataFolderCandidates builds the list, FindDataFolder picks from it and EnterDataFolder does both
 * and logs the outcome.
 */
#include "app/DataFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <unistd.h>

#include <filesystem>

#ifndef FLOEBOUND_INSTALLED_DATA
#define FLOEBOUND_INSTALLED_DATA "/usr/local/share/floebound"
#endif

namespace {

constexpr const char* kDataMarker = "Textures/TEXTURES.ff";

std::string ProgramFolder()
{
    std::error_code error;
    // On failure the program folder is empty, and the two candidates built from it are left out.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

} // namespace

std::vector<std::string> DataFolderCandidates()
{
    std::vector<std::string> candidates{"."};
    const std::string program = ProgramFolder();
    if (!program.empty()) {
        candidates.push_back(program);
        candidates.push_back(program + "/../share/floebound");
    }
    candidates.push_back(FLOEBOUND_INSTALLED_DATA);
    return candidates;
}

std::string FindDataFolder(const std::vector<std::string>& candidates)
{
    for (const std::string& folder : candidates)
        if (FileExists(folder + "/" + kDataMarker))
            return folder;
    return {};
}

bool EnterDataFolder()
{
    const std::vector<std::string> candidates = DataFolderCandidates();
    const std::string folder = FindDataFolder(candidates);
    // The data is already where the game runs: no chdir and no message.
    if (folder == ".")
        return true;
    // A folder found but not entered is reported the same way as no folder found.
    if (!folder.empty() && ::chdir(folder.c_str()) == 0) {
        Log(LogLevel::Info, "app", "data folder \"%s\"", folder.c_str());
        return true;
    }
    std::string looked;
    for (const std::string& candidate : candidates)
        looked += (looked.empty() ? "\"" : ", \"") + candidate + "\"";
    Log(LogLevel::Error, "app", "no game data (\"%s\") in %s", kDataMarker, looked.c_str());
    return false;
}
