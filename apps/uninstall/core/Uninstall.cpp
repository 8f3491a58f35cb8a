/*
 * Carries out the uninstaller's steps through the manifest, removal and clean-up helpers,
 * reporting each outcome to the user through the ShowMessage callback. CheckInstallation must
 * succeed first, since its manifest is what UninstallGame removes. RunningProgramFolder gives the
 * folder to check.
 */
#include "uninstall/core/Uninstall.h"

#include "uninstall/core/CleanupScript.h"
#include "uninstall/core/GameFiles.h"
#include "uninstall/core/Messages.h"
#include "uninstall/core/Texts.h"

#include <climits>
#include <unistd.h>
#include <vector>

std::optional<InstallManifest> CheckInstallation(const std::string& gameFolder, int languageNumber,
                                                 const ShowMessage& showMessage)
{
    std::optional<InstallManifest> manifest = ReadManifest(gameFolder);
    if (!manifest)
        showMessage(NotInstalledMessage(languageNumber, gameFolder));
    return manifest;
}

bool UninstallGame(UninstallPaths& paths, const InstallManifest& manifest, int languageNumber,
                   const ShowMessage& showMessage)
{
    std::vector<std::string> kept;
    // Files left behind are collected in `kept`. On failure only the error text is shown and no
    // clean-up script is written.
    if (!RemoveGameFiles(paths.gameFolder, manifest, paths.uninstallerPath, kept)) {
        showMessage(errorTexts[languageNumber]);
        return false;
    }
    // Shown before the script is written, so the user sees success even when WriteCleanupScript
    // then fails and false is returned.
    showMessage(RemovedMessage(languageNumber, paths.gameFolder, kept));
    return WriteCleanupScript(paths.uninstallerPath, paths.gameFolder);
}

std::string RunningProgramFolder()
{
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink adds no terminating zero, and a result that fills the whole PATH_MAX + 1 buffer may
    // be cut short, so both cases are refused.
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size())
        return std::string();
    const std::string program(buffer.data(), static_cast<size_t>(length));
    const size_t slash = program.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    // "/opt/floebound/uninstall" gives "/opt/floebound"; a program directly in the root,
    // "/uninstall", gives "/" instead of an empty string.
    return slash == 0 ? std::string("/") : program.substr(0, slash);
}
