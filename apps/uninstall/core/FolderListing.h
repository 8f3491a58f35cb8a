#pragma once
// Listing folders through open descriptors, following no links.
#include <string>
#include <vector>

// The names in an open folder but "." and "..", in listing order. The whole
// listing is taken at once, so removing entries afterwards cannot disturb it.
bool ListFolder(int folderFd, std::vector<std::string>& names);

// Everything below the open folder `folderFd` that is not a folder, and the
// folders that hold nothing (with a trailing '/'), as sorted paths relative
// to it. Links are listed, never entered; so is a folder nested too deep or
// one that cannot be read.
std::vector<std::string> ListTree(int folderFd);
