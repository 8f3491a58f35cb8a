#pragma once
// Removing the installed game: its data folders, its shortcuts and the
// files of the game folder, all but the uninstaller itself.
#include <string>

// The uninstaller's own file in the game folder, left for the clean-up script.
constexpr const char* uninstallerFileName = "Uninstall.exe";
// The game program that the installation puts into the game folder.
constexpr const char* gameProgramName = "floebound";

// True when `folder` holds one of the game's data folders or its program
// (real folders and files, not links). Anything else is not a game folder,
// and removing its files would delete the user's own.
bool LooksLikeGameFolder(const std::string& folder);

// Deletes the game's data folders, its shortcuts and the files of `folder`,
// and sets `uninstallerPath` to the uninstaller the clean-up script removes.
// False when `folder` is not a game folder (nothing is touched then) or when
// something could not be deleted; what was deleted before stays deleted.
bool RemoveGameFiles(const std::string& folder, std::string& uninstallerPath);
