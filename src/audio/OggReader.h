#pragma once
// One Ogg Vorbis piece decoded from a private copy of its bytes through the
// memory-stream callbacks. Used whole for sound effects and bit by bit for
// the music.
#include <cstddef>
#include <cstdint>
#include <memory>

class OggReader {
public:
    OggReader();
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    // Closes what was open, copies the bytes and opens them. False when they
    // are not a seekable Ogg Vorbis stream (nothing stays open then).
    bool Open(const void* bytes, std::size_t size);
    // Frees the decoder and the copy.
    void Close();

    // Of the current link.
    int Channels() const;
    long SampleRate() const;
    // Samples per channel of the first link.
    std::int64_t TotalSamples() const;

    // Decodes into `destination` up to `length` bytes of signed 16-bit
    // little-endian PCM, channels interleaved. Returns the bytes written,
    // 0 at the end, a negative number on a decoding error.
    long Read(void* destination, int length);

private:
    struct State;
    std::unique_ptr<State> state;
};
