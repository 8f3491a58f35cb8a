/*
 * Wraps the platform timer handle and converts nanosecond times into the units the platform call
 * takes.
 */
#include "audio/WaitableTimer.h"

CGWaitableTimer::CGWaitableTimer()
{
    handle = CreateWaitableTimer();
    if (handle == kNoHandle)
        throw 0;
    created = 1;
}

CGWaitableTimer::~CGWaitableTimer() noexcept(false)
{
    if (created && !CloseSyncHandle(handle))
        throw 0;
}

int CGWaitableTimer::Set(std::uint64_t dueTime, std::uint64_t period, int absolute)
{
    if (!created)
        return 1;
    // The platform takes 100 ns units, negative when relative: 2,000,000,000 ns gives −20,000,000.
    std::int64_t due = static_cast<std::int64_t>(dueTime / 100);
    if (!absolute)
        due = -due;
    // The period goes in milliseconds: 200,000,000 ns gives 200.
    const auto periodMs = static_cast<std::int32_t>(period / 1000000);
    return SetWaitableTimer(handle, due, periodMs) ? 0 : 1;
}

int CGWaitableTimer::Cancel() { return created && CancelWaitableTimer(handle) ? 0 : 1; }
