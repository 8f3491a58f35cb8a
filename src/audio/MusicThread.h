#pragma once
// CGMusicThread: plays one Ogg Vorbis piece at a time through a looping
// three-second buffer. PlayMusic decodes two seconds ahead and starts a
// worker that wakes every 200 ms and decodes another second whenever less
// than a second and a half is queued. The worker ends by itself on the tick
// after the piece has been decoded to its end.
#include "audio/OggReader.h"
#include "audio/SyncObject.h"
#include "audio/Thread.h"
#include "audio/WaitSet.h"
#include "audio/WaitableTimer.h"
#include "platform/sound/SoundBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

class CGFile;

class CGMusicThread : public CGThread {
public:
    // Three seconds of 22050 Hz 16-bit stereo.
    static constexpr std::uint32_t kRingSize = 264600;

    CGMusicThread();
    // A timer that fails to close ends the program, as any failing destructor would.
    ~CGMusicThread() noexcept override;

    // 0 when the piece started; 1 when nothing was started: a piece is
    // playing, or this one is not a seekable mono or stereo Ogg Vorbis piece.
    // The piece plays at its own rate and channel count.
    int PlayMusic(const void* bytes, std::size_t size);
    int PlayMusic(const CGFile& piece);
    // Ends the playing piece and waits until the worker has ended. 1 when no
    // piece plays, else 0.
    int Stop() override;
    // Attenuation in hundredths of a decibel, kept within −10000 … 0; applied
    // at once to a playing piece and kept for the next ones.
    void SetVolume(std::int32_t attenuation);
    std::int32_t Volume() const { return attenuation; }

    void Run() override;

private:
    void CreateBuffer();
    // Decodes into the staging buffer from its start while fewer than
    // `limit` + 1 bytes are in it; returns how many are.
    std::uint32_t Decode(std::uint32_t limit);
    // False when the piece has no buffer to play in.
    bool Refill();
    void WriteRing(std::uint32_t length);
    void ReleaseBuffer();

    CGWaitableTimer timer;
    CGEvent stopEvent;
    CGWaitSet waitSet; // slot 0 the stop event, slot 1 the timer

    // Between PlayMusic and the worker's end everything below belongs to the
    // worker; the owner touches it again only once the worker has ended.
    std::unique_ptr<SoundBuffer> buffer;
    OggReader decoder; // with the private copy of the piece
    std::int64_t decodeBudget = 0;
    std::int64_t decoded = 0;
    std::unique_ptr<std::uint8_t[]> staging;
    std::uint32_t writePosition = 0;
    bool endOfData = false;

    std::int32_t attenuation = 0;
    // SetVolume may run while the worker releases the buffer.
    std::mutex bufferGuard;
};
