#pragma once
// Millisecond clock and sleep. The game reads time only through these, so a
// test can put a virtual clock in place and run frames deterministically.
#include "platform/WinTypes.h"

class IClock {
public:
    virtual ~IClock() = default;
    virtual DWORD Milliseconds() = 0;
    virtual void Sleep(DWORD milliseconds) = 0;
};

// A clock that only moves when told to; sleeping on it advances it.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(DWORD start = 0) : now_(start) {}
    DWORD Milliseconds() override { return now_; }
    void Sleep(DWORD milliseconds) override { now_ += milliseconds; }
    void Advance(DWORD milliseconds) { now_ += milliseconds; }
    void Set(DWORD now) { now_ = now; }

private:
    DWORD now_;
};

// The monotonic system clock, 32 bits wide and wrapping like the original.
IClock& SystemClock();

// nullptr restores the system clock. The caller keeps ownership.
void SetClock(IClock* clock);

DWORD timeGetTime();
void Sleep(DWORD milliseconds);
