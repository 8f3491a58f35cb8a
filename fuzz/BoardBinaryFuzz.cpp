// Board collections ("Boards.bd"): every record to the end, as the loader
// skips the boards before the one it wants.
#include "QuietGame.h"
#include "game/BoardFile.h"
#include "scene/ByteReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader bytes(data, size);
    for (int record = 0; record < 64 && !bytes.Failed() && bytes.Remaining() > 0; ++record) {
        BoardDescription board;
        ReadBinaryBoardRecord(bytes, board);
    }
    return 0;
}
