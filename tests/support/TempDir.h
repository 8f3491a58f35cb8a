#pragma once
// A private folder under the system's temporary folder, removed with all it
// holds when the object goes.
#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // Writes a file (creating its folders) and returns its full path.
    std::string Write(const std::string& relative, const std::string& contents) const;

private:
    std::filesystem::path path_;
};
