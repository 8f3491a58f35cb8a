#pragma once
// What the uninstaller does: make sure its folder is an installation before
// asking anything; on confirmation remove the game, tell the user how it
// went, and on success leave the rest to the clean-up script.
#include "uninstall/core/InstallManifest.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct UninstallPaths {
    std::string gameFolder;      // the folder holding the running uninstaller
    std::string uninstallerPath; // set once the game's files are gone
};

// Shows one message in the chosen language and returns once it is read.
using ShowMessage = std::function<void(std::string_view)>;

// The manifest of `gameFolder`. Without a sound one, shows why the folder is
// refused and gives nothing; nothing is changed either way.
std::optional<InstallManifest> CheckInstallation(const std::string& gameFolder, int languageNumber,
                                                 const ShowMessage& showMessage);

// Removes what `manifest` lists and the game's own files and shortcuts, and
// tells the user how it went and which files were kept. True when the game
// was removed and the clean-up script started.
bool UninstallGame(UninstallPaths& paths, const InstallManifest& manifest, int languageNumber,
                   const ShowMessage& showMessage);

// The folder of the running program, from /proc/self/exe. Empty when unknown.
std::string RunningProgramFolder();
