// Replay files: read from any bytes, and what is read written again gives
// the same bytes back.
#include "FuzzSupport.h"
#include "app/replay/ReplayFile.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Replay> replay = DecodeReplay(bytes, error);
    if (!replay) {
        if (error.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    // A key or message step is kept as read, so the bytes come back whole.
    if (EncodeReplay(*replay) != bytes)
        std::abort();
    return 0;
}
