/*
 * Turns the manifest text into entries and rejects the whole record on any single fault.
 * ParseManifest splits the text into '\n'-ended lines, checks the header and the "end COUNT"
 * trailer, parses each line between them with ParseEntry, refuses duplicate paths, and then
 * requires every entry's parent folder to be listed. ReadManifest opens the game folder, reads the
 * file with a size cap and hands the text over. ParentFolder is also used by the removal code to
 * sort files into folders.
 */
#include "uninstall/core/InstallManifest.h"

#include "uninstall/core/FileReading.h"
#include "uninstall/core/FolderRemoval.h"
#include "uninstall/core/GameFiles.h"

#include <charconv>
#include <set>
#include <strings.h>

namespace {

// Far above any real installation; a larger file is not one the install script wrote.
constexpr off_t maxManifestSize = 16 * 1024 * 1024;

// Checks each '/'-separated part: "/a" and "a/" fail on an empty first or last part, "a//b" on an
// empty middle one, and "a/./b" or "a/../b" on the dot parts.
bool IsSafePath(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (true) {
        // The last part has no '/' after it; find then gives npos, which min clamps to the end.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (end == path.size())
            return true;
        start = end + 1;
    }
}

// The two files the clean-up script removes are never the manifest's to list.
bool NamesTheUninstallersOwn(std::string_view path)
{
    // strcasecmp needs NUL-terminated text, hence the copy; the match ignores case, so
    // "UNINSTALL.EXE" is refused too.
    const std::string name(path);
    return strcasecmp(name.c_str(), uninstallerFileName) == 0 || strcasecmp(name.c_str(), manifestFileName) == 0;
}

bool IsHash(std::string_view text)
{
    // Exactly 64 characters, all of them lower-case hexadecimal digits; upper-case digits fail.
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Cuts the next space-ended field off `line`.
std::optional<std::string_view> TakeField(std::string_view& line)
{
    // A field must end in a space: the bare line "D" yields nothing, and is then rejected as an
    // unknown kind.
    const size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string_view field = line.substr(0, space);
    line.remove_prefix(space + 1);
    return field;
}

std::optional<uint64_t> ParseNumber(std::string_view text)
{
    uint64_t value = 0;
    // Leading zeros are refused ("007" fails, "0" is fine), so each number has one spelling.
    if (text.empty() || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    // The end check refuses trailing text such as "12a"; a value too big for 64 bits gives an
    // error and fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<ManifestEntry> ParseEntry(std::string_view line)
{
    ManifestEntry entry;
    const std::optional<std::string_view> kind = TakeField(line);
    if (kind == "D") {
        entry.isFolder = true;
    } else if (kind == "F") {
        const std::optional<std::string_view> size = TakeField(line);
        const std::optional<std::string_view> hash = TakeField(line);
        // The size is parsed only when its field was present.
        const std::optional<uint64_t> bytes = size ? ParseNumber(*size) : std::nullopt;
        if (!bytes || !hash || !IsHash(*hash))
            return std::nullopt;
        entry.size = *bytes;
        entry.sha256 = *hash;
    } else {
        return std::nullopt;
    }
    // What remains after the fields is the path, spaces included: "F 10 <hash> My Dir/a b" yields
    // "My Dir/a b".
    if (!IsSafePath(line) || NamesTheUninstallersOwn(line))
        return std::nullopt;
    entry.path = line;
    return entry;
}

} // namespace

// "Board/0/x.dat" gives "Board/0"; "gu.gam" gives "".
std::string_view ParentFolder(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::optional<InstallManifest> ParseManifest(std::string_view text)
{
    std::vector<std::string_view> lines;
    // A last line without '\n' fails the whole manifest; empty text leaves no lines and fails the
    // count check below.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Lines ending in "\r\n" keep the '\r', so the header no longer matches.
    if (lines.size() < 2 || lines.front() != manifestHeader)
        return std::nullopt;
    std::string_view last = lines.back();
    // Five lines hold three entries, so the trailer must read "end 3".
    if (TakeField(last) != "end" || ParseNumber(last) != lines.size() - 2)
        return std::nullopt;

    InstallManifest manifest;
    // std::less<> lets the lookup below search with a string_view without building a string.
    std::set<std::string, std::less<>> paths;
    std::set<std::string, std::less<>> folders;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::optional<ManifestEntry> entry = ParseEntry(lines[i]);
        // Paths are compared exactly, so names differing only in case count as different.
        if (!entry || !paths.insert(entry->path).second)
            return std::nullopt;
        if (entry->isFolder)
            folders.insert(entry->path);
        manifest.entries.push_back(std::move(*entry));
    }
    // This runs after every folder is known, so a folder may be listed after its files. Because
    // listed folders need their own parent listed too, the whole chain up to the top is covered.
    for (const ManifestEntry& entry : manifest.entries) {
        const std::string_view parent = ParentFolder(entry.path);
        if (!parent.empty() && folders.count(parent) == 0)
            return std::nullopt;
    }
    return manifest;
}

std::optional<InstallManifest> ReadManifest(const std::string& gameFolder)
{
    const UniqueFd folder = OpenFolder(gameFolder);
    if (!folder.IsOpen())
        return std::nullopt;
    // A file larger than maxManifestSize, or one that cannot be read, gives nothing.
    const std::optional<std::string> text = ReadSmallFile(folder.Get(), manifestFileName, maxManifestSize, false);
    return text ? ParseManifest(*text) : std::nullopt;
}
