#pragma once
// Removing single installed entries below the game folder. Symbolic links
// are never followed: a link where an installed file or folder was is not
// what was installed and stays, and nothing reached through one is touched.
#include "uninstall/core/FileDescriptor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum RemovalResult {
    RR_GONE,   // removed, or nothing of it there (a link on the way counts as nothing)
    RR_KEPT,   // left in place: not what was installed, or a folder still holding something
    RR_FAILED, // could not be removed or checked
};

// Removes the file `relativePath` (components separated by '/') below the
// open folder `baseFd` when it is a plain file of `size` bytes whose SHA-256
// is `sha256`; any other file there is kept. A path with ".." fails.
RemovalResult RemoveInstalledFile(int baseFd, const std::string& relativePath, uint64_t size,
                                  const std::string& sha256);

// Removes the plain files of the folder `relativePath` below `baseFd` (empty
// for `baseFd` itself) whose names `matches` accepts. RR_GONE when all of
// them went.
RemovalResult RemoveMatchingFiles(int baseFd, const std::string& relativePath,
                                  const std::function<bool(std::string_view)>& matches);

// Removes the folder `relativePath` below `baseFd` if it is empty.
RemovalResult RemoveFolderIfEmpty(int baseFd, const std::string& relativePath);

// Opens a folder for listing. Links are followed in the leading components of
// `path` (the user's own layout) but not in its last one.
UniqueFd OpenFolder(const std::string& path);

// `folder` + '/' + `name`, without doubling a trailing separator.
std::string JoinPath(const std::string& folder, const std::string& name);
