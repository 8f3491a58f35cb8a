#pragma once
// Writing and starting the clean-up script after a successful removal.
#include <string>

// The folder for temporary files: $TMPDIR when it is an absolute path, else /tmp.
std::string TemporaryFolder();

// Writes the clean-up script into a new private folder (mode 0700, random
// name) under the temporary folder, so that no one else can plant or swap
// the script about to run. Returns the script's path, empty on failure.
std::string WriteCleanupScriptFile(const std::string& uninstallerPath, const std::string& gameFolder);

// Writes the clean-up script and starts it detached. False when it could not
// be written or started; the uninstaller and the game folder then stay.
bool WriteCleanupScript(const std::string& uninstallerPath, const std::string& gameFolder);
