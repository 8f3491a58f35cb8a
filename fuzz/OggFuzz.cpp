// Ogg Vorbis sounds: decoded whole as a sound effect, and streamed piece by
// piece as the music is.
#include "QuietGame.h"
#include "audio/OggReader.h"
#include "audio/WaveData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CWAVEData wave;
    wave.LoadFromBytes("SOUND.OGG", data, size);
    OggReader reader;
    if (reader.Open(data, size)) {
        char buffer[4096];
        // Bounded: a stream that never ends must not hold the run.
        for (int piece = 0; piece < 4096 && reader.Read(buffer, sizeof buffer) > 0; ++piece) {}
    }
    return 0;
}
