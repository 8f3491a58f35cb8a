#pragma once
// Deleting one folder's plain files and then the folder itself. Symbolic links
// are never followed: a link inside is deleted as a link, and a folder reached
// through a link counts as absent, so nothing outside the folder is touched.
#include "uninstall/core/FileDescriptor.h"

#include <string>

// Results of DeleteFolder.
constexpr int DF_REMOVED = 1;      // the folder is gone, or was never there
constexpr int DF_ENTRY_KEPT = 0;   // a file or subfolder in it could not be deleted
constexpr int DF_FOLDER_KEPT = -1; // its files are gone but the folder stayed

// Deletes every plain file of `path` except an "uninstall.exe" in any letter
// case, then removes the folder. Stops at the first entry that cannot be
// deleted; subfolders are never deleted, so a folder holding one stops there.
// Entries are taken in listing order, and what was deleted stays deleted.
int DeleteFolder(const std::string& path);

// The same for `relativePath` (components separated by '/') below the open
// folder `baseFd`, following no link on the way.
int DeleteFolderAt(int baseFd, const std::string& relativePath);

// Opens a folder for listing. Links are followed in the leading components of
// `path` (the user's own layout) but not in its last one.
UniqueFd OpenFolder(const std::string& path);

// `folder` + '/' + `name`, without doubling a trailing separator.
std::string JoinPath(const std::string& folder, const std::string& name);
