#pragma once
// The game with nothing seen or heard, for replays, timing runs and
// recordings made by the autoplayer: no window (the null window system, or
// the one given), the recording graphics backend, no sound device, and the
// graphics runtime taken as present. Undone when it goes.
#include "platform/WindowSystem.h"

#include <memory>

class HeadlessPlatform {
public:
    explicit HeadlessPlatform(IWindowSystem* windows = nullptr);
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Drops what the recording backend kept of the frames so far: headless runs
// are long and look at none of it.
void ForgetRecordedFrames();
