// fftool: lists, extracts and packs the game's ".ff" archives.
//   fftool list ARCHIVE                     offset, size and name of every entry
//   fftool extract ARCHIVE FOLDER [NAME...] entries (all by default) as files
//   fftool pack ARCHIVE [NAME=]FILE...      a new archive; a folder adds its files
// Listing and extraction use the game's own reader, so they show what the
// game sees: exact names, the last of several entries of one name.
#include "platform/Files.h"
#include "resources/FolderFile.h"
#include "tools/resourcewriters/EntryExtraction.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int Usage()
{
    std::fputs("usage: fftool list ARCHIVE\n"
               "       fftool extract ARCHIVE FOLDER [NAME...]\n"
               "       fftool pack ARCHIVE [NAME=]FILE-OR-FOLDER...\n",
               stderr);
    return 2;
}

bool OpenArchive(CGFolderFile& archive, const char* path)
{
    archive.keepData = 0;
    if (archive.Open(path))
        return true;
    std::fprintf(stderr, "fftool: cannot open %s\n", path);
    return false;
}

int List(const char* path)
{
    CGFolderFile archive;
    if (!OpenArchive(archive, path))
        return 1;
    std::printf("%12s %12s  %s\n", "offset", "size", "name");
    for (const auto& [name, entry] : archive.entries)
        std::printf("%12d %12d  %s\n", entry->offset, entry->size, name.c_str());
    return 0;
}

int Extract(const char* path, const fs::path& folder, std::vector<std::string> names)
{
    CGFolderFile archive;
    if (!OpenArchive(archive, path))
        return 1;
    if (names.empty()) {
        for (const auto& entry : archive.entries)
            names.push_back(entry.first);
    }
    std::error_code made;
    fs::create_directories(folder, made);
    int failures = 0;
    for (const std::string& name : names) {
        CGFile* entry = archive.GetFile(name);
        std::string error;
        if (!entry)
            error = "no readable entry \"" + name + "\"";
        else if (ExtractEntry(folder, name, entry->data.get(), static_cast<std::size_t>(entry->size), error))
            error.clear();
        if (entry)
            entry->ReleaseData();
        if (!error.empty()) {
            std::fprintf(stderr, "fftool: %s\n", error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

// Adds a file under its given or own name, or a folder's files (sorted, not
// recursing) under their own names.
bool AddSource(const std::string& argument, std::vector<FolderFileEntry>& entries)
{
    const std::size_t equals = argument.find('=');
    const bool named = equals != std::string::npos;
    const fs::path source = named ? argument.substr(equals + 1) : argument;
    std::vector<fs::path> files;
    std::error_code error;
    if (!named && fs::is_directory(source, error)) {
        for (const auto& item : fs::directory_iterator(source, error)) {
            if (item.is_regular_file())
                files.push_back(item.path());
        }
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(source);
    }
    for (const fs::path& file : files) {
        FolderFileEntry entry;
        entry.name = named ? argument.substr(0, equals) : file.filename().string();
        if (!ReadWholeFile(file.string(), entry.data)) {
            std::fprintf(stderr, "fftool: cannot read %s\n", file.c_str());
            return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

int Pack(const char* path, const std::vector<std::string>& sources)
{
    std::vector<FolderFileEntry> entries;
    for (const std::string& source : sources) {
        if (!AddSource(source, entries))
            return 1;
    }
    std::string error;
    if (!WriteFolderFile(path, entries, error)) {
        std::fprintf(stderr, "fftool: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> rest(argv + 3, argv + argc);
    if (command == "list" && argc == 3)
        return List(argv[2]);
    if (command == "extract" && argc >= 4)
        return Extract(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
    if (command == "pack" && argc >= 4)
        return Pack(argv[2], rest);
    return Usage();
}
