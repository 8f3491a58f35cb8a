#pragma once
// The text of the clean-up script that removes the uninstaller's own file, its
// manifest and the emptied game folder once the uninstaller has ended.
#include <string>
#include <string_view>

constexpr int UNINSTALLER_ATTEMPTS = 5000; // tries at deleting the uninstaller
constexpr int FOLDER_ATTEMPTS = 1000;      // tries at removing the game folder
constexpr const char* cleanupScriptName = "unstl.sh";

// The batch-file form of the script, lines ending in CR LF: 5000 pairs of
// existence test and delete, ":Step1", 1000 folder removals, ":End" and the
// line that deletes the script. Paths are copied exactly as they are.
std::string BatchScriptText(const std::string& uninstallerPath, const std::string& gameFolder);

// `text` as one single-quoted shell word: no character of it is interpreted.
std::string ShellQuote(std::string_view text);

// The POSIX shell script run here. It keeps deleting the uninstaller until it
// is gone (waiting briefly while process `uninstallerPid` still runs), then
// removes the manifest beside it, then the game folder unless something is
// left in it, then itself and its private folder `scriptFolder`.
std::string ShellScriptText(const std::string& uninstallerPath, const std::string& gameFolder,
                            const std::string& scriptFolder, long uninstallerPid);
