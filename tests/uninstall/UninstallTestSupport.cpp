/*
 * Helpers for the uninstaller's tests. ScopedEnv and FakeHome point HOME, the XDG folders and
 * TMPDIR at temporary folders and put the old values back when destroyed. MakeGameFolder and
 * MakeShortcuts fill those folders with a played game and its desktop and menu entries. ManifestOf
 * and WithManifestLine build the manifest text listing installed files. Snapshot, ListingOrder,
 * Exists, ReadFile and CleanupFolders inspect what is left afterwards, while WaitFor polls for a
 * condition and RunCommand runs shell commands.
 */
#include "UninstallTestSupport.h"

#include "uninstall/core/FileDescriptor.h"
#include "uninstall/core/FileHash.h"
#include "uninstall/core/InstallManifest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;

// The old value is copied before the change so the destructor can restore it. A variable that was
// unset is remembered as nullopt and unset again, rather than set to an empty string.
ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name)
{
    if (const char* old = std::getenv(name))
        saved_ = old;
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (saved_)
        setenv(name_.c_str(), saved_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

// Member order matters: home_ and temporary_ are made before desktop_ and the ScopedEnv members
// read their paths. In reverse order, the variables are restored before the folders are removed.
FakeHome::FakeHome(const std::string& desktopName)
    : desktop_(home_.Path().string() + "/" + desktopName),
      homeVariable_("HOME", home_.Path().string()),
      configVariable_("XDG_CONFIG_HOME", std::nullopt),
      dataVariable_("XDG_DATA_HOME", std::nullopt),
      temporaryVariable_("TMPDIR", temporary_.Path().string())
{
    fs::create_directories(desktop_);
    fs::create_directories(Programs());
    fs::create_directories(Home() + "/.config");
    // With the default name no user-dirs.dirs is written, so the desktop has to be found through
    // the fallback below HOME.
    if (desktopName != "Desktop")
        home_.Write(".config/user-dirs.dirs", "# written by a test\nXDG_DESKTOP_DIR=\"$HOME/" + desktopName + "\"\n");
}

// Paths are relative to the folder and sorted. Each is written as "D path" for a folder, or "F
// size hash path" otherwise. An "end" line with the entry count closes the text. uninstall.exe is
// skipped in any letter case, the manifest only by its exact name.
std::string ManifestOf(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder).string();
        if (strcasecmp(path.c_str(), "uninstall.exe") != 0 && path != manifestFileName)
            paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    std::string text = std::string(manifestHeader) + "\n";
    for (const std::string& path : paths) {
        const std::string full = folder + "/" + path;
        // symlink_status keeps a link to a folder from being listed as a folder.
        if (fs::is_directory(fs::symlink_status(full))) {
            text += "D " + path + "\n";
            continue;
        }
        const UniqueFd file(open(full.c_str(), O_RDONLY | O_CLOEXEC));
        // A file whose hash cannot be computed gets an empty hash field.
        const std::string hash = Sha256OfFile(file.Get()).value_or("");
        text += "F " + std::to_string(fs::file_size(full)) + " " + hash + " " + path + "\n";
    }
    return text + "end " + std::to_string(paths.size()) + "\n";
}

// The text must end in an end line, as ManifestOf writes it. The new line goes just before the
// last "end " and the count is raised by one. For example, "...end 12\n" becomes "...line\nend
// 13\n".
std::string WithManifestLine(const std::string& manifest, const std::string& line)
{
    const size_t end = manifest.rfind("end ");
    const int count = std::stoi(manifest.substr(end + 4));
    return manifest.substr(0, end) + line + "\nend " + std::to_string(count + 1) + "\n";
}

void WriteFile(const std::string& path, const std::string& contents)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// Each file holds its own relative path as content, so sizes and hashes differ between files.
void MakeGameFolder(const std::string& folder, const GameLayout& layout)
{
    const auto write = [&folder](const std::string& relative) { WriteFile(folder + "/" + relative, relative); };
    fs::create_directories(folder);
    for (const char* file : {"Textures/TEXTURES.ff", "Textures/LV.ff", "Textures/WATER.ff", "Sound/SOUND.ff",
                             "OBX/OBX.ff", "ObjectsInfo/ObjectsInfo.txt", "floebound"})
        write(file);
    // The language goes into the first of four bytes with zeros after it, so only values 0 to 255
    // are written faithfully.
    WriteFile(folder + "/par.lv", std::string{static_cast<char>(layout.language), 0, 0, 0});
    if (layout.particles)
        write("Particles/Snow.par");
    if (layout.boards)
        for (const char* file : {"Board/0/Boards.bd", "Board/0/Board1.txt", "Board/1/Boards.bd", "Board/2/Boards.bd",
                                 "Board/0.bm", "Board/1.bm"})
            write(file);
    // The manifest is written here, after the installed files and before the files the game makes
    // and Uninstall.exe, so those stay out of it.
    WriteFile(folder + "/" + manifestFileName, ManifestOf(folder));
    // What the game writes while it is played.
    for (const char* file : {"ObjectsInfo/ObjectsInfo.oi", "gu.gam", "hs.ils", "gmstp.il2"})
        write(file);
    write("Uninstall.exe");
}

void MakeShortcuts(const FakeHome& home, const std::string& gameFolder)
{
    for (const std::string& entry :
         {home.Desktop() + "/Floebound Demo.desktop", home.Programs() + "/Floebound Demo/Start.desktop",
          home.Programs() + "/Floebound Demo/Uninstall.desktop"})
        WriteFile(entry, "[Desktop Entry]\nType=Application\nPath=" + gameFolder + "\n");
}

std::set<std::string> Snapshot(const std::string& folder)
{
    std::set<std::string> paths;
    // Lexically: relative() would resolve a link to where it points.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        paths.insert(entry.path().lexically_relative(folder).string());
    return paths;
}

// "." and ".." are included as readdir gives them. A folder that cannot be opened gives an empty
// list.
std::vector<std::string> ListingOrder(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* listing = opendir(folder.c_str());
    while (const dirent* entry = listing ? readdir(listing) : nullptr)
        names.emplace_back(entry->d_name);
    if (listing)
        closedir(listing);
    return names;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // done is checked once more at the deadline, so a condition that came true during the last
        // sleep still counts.
        if (std::chrono::steady_clock::now() >= end)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool Exists(const std::string& path)
{
    struct stat info {};
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    return lstat(path.c_str(), &info) == 0;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only direct entries count; rfind at position 0 tests for the name prefix.
int CleanupFolders(const std::string& folder)
{
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("floebound-uninstall-", 0) == 0)
            ++count;
    return count;
}

int RunCommand(const std::string& command, std::string* output)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t got = 0;
    // The output is read to its end before pclose. The result is -1 when the shell cannot be
    // started or the command did not exit normally, such as when a signal ends it.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        if (output)
            output->append(buffer, got);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
