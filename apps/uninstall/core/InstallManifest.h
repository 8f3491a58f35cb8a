#pragma once
// The record of what the install script put into the game folder, kept there
// beside the uninstaller. Only what it lists is removed, and without a sound
// record nothing is removed at all.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* manifestFileName = "Uninstall.manifest";
constexpr const char* manifestHeader = "Floebound Demo install manifest 1";

struct ManifestEntry {
    bool isFolder = false;
    std::string path;   // below the game folder, components separated by '/'
    uint64_t size = 0;  // files only
    std::string sha256; // files only: 64 lower-case hexadecimal digits
};

struct InstallManifest {
    std::vector<ManifestEntry> entries; // in the order listed
};

// Parses a manifest: the header line, then one line an entry, "D PATH" for
// a folder or "F SIZE SHA256 PATH" for a file, then "end COUNT" with the
// number of entries; every line ends in '\n'. Nothing when a line is
// malformed, the count is wrong, a path could leave the game folder
// (absolute, an empty component, "." or ".."), names the uninstaller or the
// manifest, is listed twice, or lies in a folder that is not listed.
std::optional<InstallManifest> ParseManifest(std::string_view text);

// Reads the manifest of `gameFolder`: a plain file, not a link, of a sane size.
std::optional<InstallManifest> ReadManifest(const std::string& gameFolder);

// The folder holding `path`, empty for the top of the game folder.
std::string_view ParentFolder(std::string_view path);
