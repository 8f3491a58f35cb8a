// Text board files, read as the loader opens them (text mode).
#include "FuzzSupport.h"
#include "QuietGame.h"
#include "game/BoardFile.h"
#include "platform/Files.h"

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FILE* file = OpenFile(WriteScratchFile("Board1.txt", data, size), "r");
    if (!file)
        return 0;
    BoardDescription board;
    ReadTextBoard(file, board);
    std::fclose(file);
    return 0;
}
