#pragma once
#include "platform/Sync.h"

#include <cstdint>

// An unnamed auto-reset waitable timer. Creation or closing failure raises
// the integer exception 0.
class CGWaitableTimer {
public:
    CGWaitableTimer();
    ~CGWaitableTimer() noexcept(false);
    CGWaitableTimer(const CGWaitableTimer&) = delete;
    CGWaitableTimer& operator=(const CGWaitableTimer&) = delete;

    // Due time and period in nanoseconds; the due time is relative to now
    // unless `absolute` is set. Period 0 fires once. 0 on success, else 1.
    int Set(std::uint64_t dueTime, std::uint64_t period, int absolute);
    int Cancel();
    SyncHandle* GetHandle() { return &handle; }

private:
    int created = 0;
    SyncHandle handle = kNoHandle;
};
