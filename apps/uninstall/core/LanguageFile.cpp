/*
 * Reads the language slot stored at installation. Any failure (no file, not a plain file, fewer
 * than four bytes, a number out of range) falls back to English.
 */
#include "uninstall/core/LanguageFile.h"

#include "uninstall/core/FileDescriptor.h"
#include "uninstall/core/FileReading.h"
#include "uninstall/core/Texts.h"

#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>

int ReadLanguageNumber(const std::string& gameFolder)
{
    // Non-blocking so that a pipe planted under the name cannot hang the dialog.
    UniqueFd file(open((gameFolder + "/par.lv").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // fstat checks the descriptor already opened, so the file tested is the one that is read;
    // S_ISREG refuses folders, pipes and devices.
    struct stat info {};
    if (!file.IsOpen() || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return LANGUAGE_ENGLISH;
    unsigned char bytes[4];
    if (ReadFully(file.Get(), bytes, sizeof bytes) < static_cast<ssize_t>(sizeof bytes))
        return LANGUAGE_ENGLISH;
    // Little-endian: bytes 02 00 00 00 give 2; bytes ff ff ff ff give -1, which the range check
    // below turns into English.
    const auto number = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                             static_cast<uint32_t>(bytes[2]) << 16 |
                                             static_cast<uint32_t>(bytes[3]) << 24);
    return number >= 0 && number < LANGUAGE_COUNT ? number : LANGUAGE_ENGLISH;
}
