#pragma once
// The messages the uninstaller shows once it knows how things went.
#include <cstddef>
#include <string>
#include <vector>

// More kept files than this are counted, not listed.
constexpr size_t maxListedFiles = 20;

// The success text; when files were kept, then the folder and those files
// (paths relative to it, at most maxListedFiles of them and a count of the rest).
std::string RemovedMessage(int languageNumber, const std::string& folder, const std::vector<std::string>& kept);

// Why nothing was done in `folder`: it holds no sound record of an installation.
std::string NotInstalledMessage(int languageNumber, const std::string& folder);
