#pragma once
// Helpers of the uninstaller's tests: a fake home with desktop folders,
// game folders to remove, snapshots of folder trees and bounded waits.
#include "support/TempDir.h"

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Sets an environment variable (or unsets it with nullopt) for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

// A home folder of its own with a desktop folder, a menu folder and a
// private temporary folder, all reached through the environment.
class FakeHome {
public:
    // `desktopName` is the desktop folder below the home; anything but
    // "Desktop" is announced in user-dirs.dirs.
    explicit FakeHome(const std::string& desktopName = "Desktop");

    std::string Home() const { return home_.Path().string(); }
    std::string Desktop() const { return desktop_; }
    std::string Programs() const { return Home() + "/.local/share/applications"; }
    std::string Temporary() const { return temporary_.Path().string(); }

private:
    TempDir home_;
    TempDir temporary_;
    std::string desktop_;
    ScopedEnv homeVariable_;
    ScopedEnv configVariable_;
    ScopedEnv dataVariable_;
    ScopedEnv temporaryVariable_;
};

// Which parts of an installed game a test folder gets.
struct GameLayout {
    bool particles = true;
    bool boards = true;
    int language = 2; // written into "par.lv"
};

// Fills `folder` like an installed game that has been played: data folders
// with files, the game program, "par.lv" and the manifest of these, then the
// files the game makes (save files, the definitions' cache) and the uninstaller.
void MakeGameFolder(const std::string& folder, const GameLayout& layout = {});

// A manifest of everything now in `folder` but the uninstaller and the manifest.
std::string ManifestOf(const std::string& folder);

// `manifest` with one more entry line, its closing count kept right.
std::string WithManifestLine(const std::string& manifest, const std::string& line);

// The SHA-256 of the three bytes "abc".
constexpr const char* abcSha256 = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// Writes a file, making its folders.
void WriteFile(const std::string& path, const std::string& contents);

// Writes the game's desktop and menu entries into `home`'s folders, made for
// the game in `gameFolder` (a folder without backslashes).
void MakeShortcuts(const FakeHome& home, const std::string& gameFolder);

// Every path below `folder`, relative to it, links not followed.
std::set<std::string> Snapshot(const std::string& folder);

// Names in `folder` in the order the system lists them.
std::vector<std::string> ListingOrder(const std::string& folder);

// Polls `done` until it holds or `limit` has passed; returns its last value.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

bool Exists(const std::string& path);

// A whole file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// How many clean-up script folders are in the temporary folder `folder`.
int CleanupFolders(const std::string& folder);

// Runs a shell command line; its exit code, and its output when asked.
int RunCommand(const std::string& command, std::string* output = nullptr);
