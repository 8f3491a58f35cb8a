/*
 * Decodes Ogg Vorbis through libvorbisfile from a private copy of the caller's bytes, which it
 * reads through the memory-stream callbacks. Open builds a complete State and installs it only on
 * success, so `state` is either null or a fully opened decoder with its copy. Close clears that
 * decoder and drops it. The accessors give 0, and Read gives −1, while nothing is open.
 */
#include "audio/OggReader.h"
#include "audio/MemoryStream.h"

#include <cstring>
#include <limits>

struct OggReader::State {
    OggVorbis_File file{};
    std::unique_ptr<std::uint8_t[]> bytes;
    int channels = 0;
    long sampleRate = 0;
};

OggReader::OggReader() = default;

OggReader::~OggReader() { Close(); }

bool OggReader::Open(const void* bytes, std::size_t size)
{
    Close();
    // Stream positions are 32-bit.
    if (!bytes || size > std::size_t(std::numeric_limits<std::int32_t>::max()))
        return false;
    // The state is built aside and moved into `state` only at the end, so every early return
    // leaves the reader closed, as Close already ran.
    auto opened = std::make_unique<State>();
    opened->bytes = std::make_unique<std::uint8_t[]>(size);
    std::memcpy(opened->bytes.get(), bytes, size);

    // On success the decoder keeps this stream, which reads from the copy owned by the same State.
    auto* stream = new MemoryStream{0, static_cast<std::int32_t>(size), opened->bytes.get()};
    if (ov_open_callbacks(stream, &opened->file, nullptr, 0, MemoryStreamCallbacks()) != 0) {
        // A failed open leaves the stream to us.
        MemoryStreamClose(stream);
        return false;
    }
    const vorbis_info* info = ov_info(&opened->file, -1);
    if (!info || !ov_seekable(&opened->file)) {
        // ov_clear releases the stream the decoder took; `opened` then goes out of scope together
        // with its copy.
        ov_clear(&opened->file);
        return false;
    }
    opened->channels = info->channels;
    opened->sampleRate = info->rate;
    state = std::move(opened);
    return true;
}

void OggReader::Close()
{
    if (!state)
        return;
    ov_clear(&state->file);
    state.reset();
}

int OggReader::Channels() const { return state ? state->channels : 0; }

long OggReader::SampleRate() const { return state ? state->sampleRate : 0; }

std::int64_t OggReader::TotalSamples() const
{
    if (!state)
        return 0;
    const ogg_int64_t total = ov_pcm_total(&state->file, 0);
    return total > 0 ? total : 0;
}

long OggReader::Read(void* destination, int length)
{
    if (!state)
        return -1;
    if (length <= 0)
        return 0;
    int link = 0;
    // The arguments ask for little-endian (0), 16-bit words (2), signed (1); the link number is
    // not used.
    return ov_read(&state->file, static_cast<char*>(destination), length, 0, 2, 1, &link);
}
