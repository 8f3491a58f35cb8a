#pragma once
// What the confirming button does: remove the game, tell the user how it
// went, and on success leave the rest to the clean-up script.
#include <functional>
#include <string>
#include <string_view>

struct UninstallPaths {
    std::string gameFolder;      // the folder holding the running uninstaller
    std::string uninstallerPath; // set once the game's files are gone
};

// Shows one message in the chosen language and returns once it is read.
using ShowMessage = std::function<void(std::string_view)>;

// True when the game was removed and the clean-up script started.
bool UninstallGame(UninstallPaths& paths, int languageNumber, const ShowMessage& showMessage);

// The folder of the running program, from /proc/self/exe. Empty when unknown.
std::string RunningProgramFolder();
