/*
 * Supplies the default millisecond clock and sends timeGetTime and Sleep to the installed clock,
 * or to this one when none is set.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace {

class MonotonicClock final : public IClock {
public:
    DWORD Milliseconds() override
    {
        const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
        // Milliseconds from the steady clock, cut to 32 bits, so readings wrap after about 49.7
        // days. Callers should compare by unsigned difference.
        return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
    }
    void Sleep(DWORD milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

IClock* activeClock = nullptr;

} // namespace

IClock& SystemClock()
{
    static MonotonicClock clock;
    return clock;
}

void SetClock(IClock* clock) { activeClock = clock; }

DWORD timeGetTime() { return (activeClock ? *activeClock : SystemClock()).Milliseconds(); }

void Sleep(DWORD milliseconds) { (activeClock ? *activeClock : SystemClock()).Sleep(milliseconds); }
