/*
 * Gives the fuzz targets one scratch folder per process, made on first use and removed by an exit
 * handler. WriteScratchFile puts each input into that folder under the name a reader expects. It
 * aborts when the file cannot be written, so a failed write stops the run instead of reaching the
 * reader.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

const std::string& ScratchFolder()
{
    // Never destroyed: the exit handler that removes the folder still needs it.
    static const std::string& folder = *new std::string([] {
        // /dev/shm is preferred when it is a directory; otherwise the system temporary folder is
        // used.
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        const std::filesystem::path path = base / ("floebound-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }());
    // The handler is registered only once, after the folder exists. At exit it calls ScratchFolder
    // again, which returns the string that is never destroyed.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(ScratchFolder(), ignored);
                                      }) == 0;
    (void)removedAtExit;
    return folder;
}

std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = ScratchFolder() + "/" + name;
    // Names may hold subfolders, as in "Textures/Water.bmp", so the parent folders are made first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    // Zero-size input skips fwrite and leaves an empty file.
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
    return path;
}

void EnterScratchFolder() { std::filesystem::current_path(ScratchFolder()); }
