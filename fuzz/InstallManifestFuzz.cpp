// The uninstaller's install manifest: whatever the bytes, an accepted
// manifest only names paths inside the game folder, each once, each below a
// listed folder, and never the uninstaller's own two files, since the
// uninstaller deletes what it lists.
#include "uninstall/core/GameFiles.h"
#include "uninstall/core/InstallManifest.h"

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <strings.h>

namespace {

bool StaysInside(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\0') != std::string_view::npos ||
        path.find("//") != std::string_view::npos)
        return false;
    const std::string wrapped = "/" + std::string(path) + "/";
    return wrapped.find("/./") == std::string::npos && wrapped.find("/../") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<InstallManifest> manifest = ParseManifest(text);
    if (!manifest)
        return 0;
    std::set<std::string> folders, seen;
    for (const ManifestEntry& entry : manifest->entries)
        if (entry.isFolder)
            folders.insert(entry.path);
    for (const ManifestEntry& entry : manifest->entries) {
        const std::string_view parent = ParentFolder(entry.path);
        if (!StaysInside(entry.path) || !seen.insert(entry.path).second ||
            (!parent.empty() && !folders.count(std::string(parent))) ||
            strcasecmp(entry.path.c_str(), uninstallerFileName) == 0 ||
            strcasecmp(entry.path.c_str(), manifestFileName) == 0)
            std::abort();
    }
    return 0;
}
