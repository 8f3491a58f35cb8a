#include "audio/MusicThread.h"
#include "audio/Sound.h"

#include "resources/File.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint64_t kTickNanoseconds = 200'000'000;
// Decoded before the piece starts: two seconds.
constexpr std::uint32_t kPrefillBytes = 176400;
// A tick decodes when less than a second and a half is queued, one second at a time.
constexpr std::uint32_t kRefillBelowBytes = 132300;
constexpr std::uint32_t kRefillBytes = 88200;
constexpr std::int64_t kReadBytes = 1024;
// The decoding may run this many samples per channel past the stated total.
constexpr std::int64_t kSpareSamples = 10000;
constexpr int kAboveNormalPriority = 1;

} // namespace

CGMusicThread::CGMusicThread()
{
    waitSet.Init(2);
    waitSet.Add(0, &stopEvent);
    waitSet.AddTimer(1, &timer);
}

CGMusicThread::~CGMusicThread() noexcept { Stop(); }

int CGMusicThread::PlayMusic(const CGFile& piece)
{
    if (!piece.data || piece.size <= 0)
        return 1;
    return PlayMusic(piece.data.get(), static_cast<std::size_t>(piece.size));
}

int CGMusicThread::PlayMusic(const void* bytes, std::size_t size)
{
    if (IsRunning())
        return 1;
    endOfData = false;
    decoder.Close();
    if (!decoder.Open(bytes, size))
        return 1;
    if (decoder.Channels() != 1 && decoder.Channels() != 2) {
        decoder.Close();
        return 1;
    }
    decodeBudget = 2 * decoder.Channels() * (decoder.TotalSamples() + kSpareSamples);
    staging = std::make_unique<std::uint8_t[]>(kRingSize);
    decoded = 0;
    const std::uint32_t prefilled = Decode(kPrefillBytes);

    // Without a buffer the piece stays silent and ends on the first tick.
    if (!buffer)
        CreateBuffer();
    writePosition = 0;
    WriteRing(prefilled);
    if (buffer) {
        buffer->Restore();
        buffer->Stop();
        buffer->SetCurrentPosition(0);
        buffer->SetVolume(attenuation);
        buffer->Play(SOUND_PLAY_LOOPING);
    }
    timer.Set(kTickNanoseconds, 0, 0);
    if (Start(kAboveNormalPriority) != 0) {
        timer.Cancel();
        ReleaseBuffer();
        decoder.Close();
        staging.reset();
        return 1;
    }
    return 0;
}

void CGMusicThread::CreateBuffer()
{
    if (!directSound)
        return;
    SoundBufferDesc desc;
    desc.flags = SOUND_BUFFER_CTRL_VOLUME;
    desc.bufferBytes = kRingSize;
    desc.format = Pcm16Format(static_cast<std::uint16_t>(decoder.Channels()),
                              static_cast<std::uint32_t>(decoder.SampleRate()));
    buffer = directSound->CreateSoundBuffer(desc);
}

std::uint32_t CGMusicThread::Decode(std::uint32_t limit)
{
    std::uint32_t offset = 0;
    while (offset <= limit) {
        const auto wanted = static_cast<int>(std::min(decodeBudget - decoded, kReadBytes));
        const long got = decoder.Read(staging.get() + offset, wanted);
        if (got < 1) {
            endOfData = true;
            break;
        }
        offset += static_cast<std::uint32_t>(got);
        decoded += got;
    }
    return offset;
}

void CGMusicThread::WriteRing(std::uint32_t length)
{
    SoundLockRegions regions;
    if (buffer && buffer->Lock(writePosition, length, &regions)) {
        std::memcpy(regions.first, staging.get(), regions.firstBytes);
        if (regions.second)
            std::memcpy(regions.second, staging.get() + regions.firstBytes, regions.secondBytes);
        buffer->Unlock(regions);
    }
    writePosition = (writePosition + length) % kRingSize;
}

bool CGMusicThread::Refill()
{
    if (!buffer)
        return false;
    std::uint32_t status = 0;
    buffer->GetStatus(&status);
    // A lost buffer has stopped; it must play on, or its cursor would never
    // move again and the piece would never end.
    if ((status & SOUND_STATUS_LOST) && buffer->Restore())
        buffer->Play(SOUND_PLAY_LOOPING);
    std::uint32_t playCursor = 0;
    buffer->GetCurrentPosition(&playCursor, nullptr);
    std::uint32_t queued = writePosition - playCursor;
    if (writePosition < playCursor)
        queued += kRingSize;
    if (queued < kRefillBelowBytes)
        WriteRing(Decode(kRefillBytes));
    timer.Cancel();
    timer.Set(kTickNanoseconds, 0, 0);
    return true;
}

void CGMusicThread::Run()
{
    for (;;) {
        unsigned result = 0;
        if (waitSet.Wait(&result) != 0 || endOfData)
            break;
        if (result == 0) {
            timer.Cancel();
            break;
        }
        if (result != 1 || !Refill())
            break;
    }
    timer.Cancel();
    ReleaseBuffer();
    decoder.Close();
    staging.reset();
    decodeBudget = 0;
    decoded = 0;
    writePosition = 0;
    endOfData = false;
}

void CGMusicThread::ReleaseBuffer()
{
    std::lock_guard lock(bufferGuard);
    if (buffer)
        buffer->Stop();
    buffer.reset();
}

int CGMusicThread::Stop()
{
    if (!IsRunning())
        return 1;
    stopEvent.Signal();
    CGThread::Stop();
    decoder.Close();
    // A worker that ended by itself just before the signal left it unread;
    // drop it, or it would stop the next piece at once.
    const SyncHandle handles[] = {*stopEvent.GetHandle()};
    WaitForAnyObject(1, handles, 0);
    return 0;
}

void CGMusicThread::SetVolume(std::int32_t value)
{
    attenuation = std::clamp(value, SOUND_VOLUME_MIN, SOUND_VOLUME_MAX);
    std::lock_guard lock(bufferGuard);
    if (buffer)
        buffer->SetVolume(attenuation);
}
