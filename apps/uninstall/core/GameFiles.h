#pragma once
// Removing the installed game: what its manifest lists, the files the game
// makes while it runs, and its shortcuts. Nothing else in its folder goes.
#include "uninstall/core/InstallManifest.h"

#include <string>
#include <string_view>
#include <vector>

// The uninstaller's own file in the game folder, left for the clean-up script.
constexpr const char* uninstallerFileName = "Uninstall.exe";

// True for a file the game writes into `folder` (relative to the game
// folder) while it runs: the save files, the object definitions' cache, and
// the temporary files their saving leaves when cut short.
bool IsGameMadeFile(std::string_view folder, std::string_view name);

// Removes, below `folder`: the files of `manifest` that are still exactly as
// installed, the files the game made, then the game's shortcuts that start
// this installation, then the listed folders that became empty. The data folders go first, in the game's
// fixed order. On success sets `uninstallerPath` to the uninstaller the
// clean-up script removes, and `left` to what stays in `folder` besides the
// uninstaller and the manifest (paths relative to it). False when something
// could not be removed or checked; what was removed before stays removed.
bool RemoveGameFiles(const std::string& folder, const InstallManifest& manifest, std::string& uninstallerPath,
                     std::vector<std::string>& left);
