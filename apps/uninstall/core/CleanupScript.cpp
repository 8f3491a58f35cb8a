/*
 * Puts the clean-up shell script into a fresh private folder under the temporary folder and starts
 * it with /bin/sh in a detached process. The script is given the uninstaller, the game folder, its
 * own folder and this process's id. Any failure after the folder exists removes what was written.
 */
#include "uninstall/core/CleanupScript.h"

#include "uninstall/core/DetachedProcess.h"
#include "uninstall/core/FileDescriptor.h"
#include "uninstall/core/FolderRemoval.h"
#include "uninstall/core/ScriptText.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        // A partial write is continued and EINTR is retried; a write of zero bytes counts as
        // failure, so the loop cannot spin.
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// A new folder with a random name that only this user can enter.
std::string MakePrivateFolder()
{
    std::string pattern = JoinPath(TemporaryFolder(), "floebound-uninstall-XXXXXX");
    // mkdtemp rewrites the six X's in place, so it needs a writable NUL-terminated copy; it
    // creates the folder with mode 0700.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) ? std::string(buffer.data()) : std::string();
}

bool WriteScript(const std::string& path, const std::string& text)
{
    // O_EXCL with O_NOFOLLOW makes the open fail if anything, a link included, is already at the
    // path. fsync must succeed too, so a late write error still counts.
    const UniqueFd file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    return file.IsOpen() && WriteAll(file.Get(), text) && fsync(file.Get()) == 0;
}

} // namespace

std::string TemporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    // A relative TMPDIR is ignored.
    return folder && folder[0] == '/' ? std::string(folder) : std::string("/tmp");
}

std::string WriteCleanupScriptFile(const std::string& uninstallerPath, const std::string& gameFolder)
{
    const std::string folder = MakePrivateFolder();
    if (folder.empty())
        return std::string();
    const std::string script = JoinPath(folder, cleanupScriptName);
    if (WriteScript(script, ShellScriptText(uninstallerPath, gameFolder, folder, static_cast<long>(getpid()))))
        return script;
    unlink(script.c_str());
    rmdir(folder.c_str());
    return std::string();
}

bool WriteCleanupScript(const std::string& uninstallerPath, const std::string& gameFolder)
{
    const std::string script = WriteCleanupScriptFile(uninstallerPath, gameFolder);
    if (script.empty())
        return false;
    if (StartDetached({"/bin/sh", script}))
        return true;
    unlink(script.c_str());
    // The script's folder is everything before its last slash.
    rmdir(script.substr(0, script.rfind('/')).c_str());
    return false;
}
