/*
 * Builds the clean-up scripts as text. The batch form repeats an existence test and a delete many
 * times, jumping to ":Step1" once the uninstaller is gone, then tries the folder removal
 * repeatedly and finally deletes itself. The shell form stores each path in a single-quoted
 * variable and loops the same way, but removes the manifest only after the uninstaller is gone,
 * and stops retrying the folder once it is gone or not empty.
 */
#include "uninstall/core/ScriptText.h"

#include "uninstall/core/InstallManifest.h"

std::string BatchScriptText(const std::string& uninstallerPath, const std::string& gameFolder)
{
    // Built by appending, never through a format, so '%' in a path stays as it is.
    const std::string test = "IF NOT EXIST \"" + uninstallerPath + "\" GOTO Step1\r\n";
    const std::string remove = "DEL \"" + uninstallerPath + "\"\r\n";
    const std::string removeFolder = "RMDIR \"" + gameFolder + "\"\r\n";
    std::string text;
    // The extra 32 bytes cover the label and final lines.
    text.reserve(UNINSTALLER_ATTEMPTS * (test.size() + remove.size()) + FOLDER_ATTEMPTS * removeFolder.size() + 32);
    for (int i = 0; i < UNINSTALLER_ATTEMPTS; ++i)
        text += test + remove;
    text += "\r\n:Step1\r\n";
    for (int i = 0; i < FOLDER_ATTEMPTS; ++i)
        text += removeFolder;
    // In a batch file %0 is the script's own name, so the last line deletes the script.
    text += "\r\n:End\r\nDEL %0\r\n";
    return text;
}

std::string ShellQuote(std::string_view text)
{
    // A quote inside a single-quoted word cannot be escaped, so the word is closed, an escaped
    // quote added, and the word reopened: "it's" becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string ShellScriptText(const std::string& uninstallerPath, const std::string& gameFolder,
                            const std::string& scriptFolder, long uninstallerPid)
{
    // The -L tests make a dangling link count as still there. kill -0 only decides whether to
    // sleep: once the process has ended and the file still stays, the loop retries without
    // waiting. The folder loop keeps trying only while the folder still exists and is empty.
    return "#!/bin/sh\n"
           "# Removes the uninstaller once it has ended, then its manifest, then the\n"
           "# game folder if nothing else is left in it, then this script and its folder.\n"
           "uninstaller=" +
           ShellQuote(uninstallerPath) +
           "\n"
           "gameFolder=" +
           ShellQuote(gameFolder) +
           "\n"
           "scriptFolder=" +
           ShellQuote(scriptFolder) +
           "\n"
           "uninstallerPid=" +
           std::to_string(uninstallerPid) +
           "\n"
           "tries=0\n"
           "while [ \"$tries\" -lt " +
           std::to_string(UNINSTALLER_ATTEMPTS) +
           " ]; do\n"
           "    if [ ! -e \"$uninstaller\" ] && [ ! -L \"$uninstaller\" ]; then break; fi\n"
           "    rm -f -- \"$uninstaller\" 2>/dev/null\n"
           "    tries=$((tries + 1))\n"
           "    if [ -e \"$uninstaller\" ] && kill -0 \"$uninstallerPid\" 2>/dev/null; then\n"
           "        sleep 0.1 2>/dev/null || sleep 1\n"
           "    fi\n"
           "done\n"
           "# An uninstaller still there needs its manifest to run again.\n"
           "if [ ! -e \"$uninstaller\" ] && [ ! -L \"$uninstaller\" ]; then\n"
           "    rm -f -- \"$gameFolder/" +
           std::string(manifestFileName) +
           "\"\n"
           "fi\n"
           "tries=0\n"
           "while [ \"$tries\" -lt " +
           std::to_string(FOLDER_ATTEMPTS) +
           " ]; do\n"
           "    if rmdir -- \"$gameFolder\" 2>/dev/null; then break; fi\n"
           "    # Gone already, or holding files kept for the user: nothing to wait for.\n"
           "    if [ ! -d \"$gameFolder\" ] || [ -n \"$(ls -A -- \"$gameFolder\" 2>/dev/null)\" ]; then break; fi\n"
           "    tries=$((tries + 1))\n"
           "done\n"
           "rm -f -- \"$scriptFolder/" +
           cleanupScriptName +
           "\"\n"
           "rmdir -- \"$scriptFolder\"\n";
}
