// Game paths (backslashes, any letter case) resolved against a small folder
// tree, and the files they name opened and read.
#include "FuzzSupport.h"
#include "QuietGame.h"
#include "platform/Files.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    const std::uint8_t bytes[] = {'O', 'K'};
    WriteScratchFile("Textures/Water.bmp", bytes, sizeof bytes);
    WriteScratchFile("OBX/OBX.ff", bytes, sizeof bytes);
    WriteScratchFile("Board/0/Board1.txt", bytes, sizeof bytes);
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const std::string resolved = ResolvePath(path);
    FileExists(path);
    DirectoryExists(path);
    // Only inside the folder: a path could name a device that never ends.
    if (resolved.empty() || resolved[0] == '/' || resolved.find("..") != std::string::npos)
        return 0;
    std::string contents;
    ReadWholeFile(path, contents);
    return 0;
}
