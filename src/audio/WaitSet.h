#pragma once
#include "audio/SyncObject.h"
#include "audio/WaitableTimer.h"

// A fixed number of handles, waited on for the first one signalled.
class CGWaitSet {
public:
    CGWaitSet() = default;
    ~CGWaitSet();
    CGWaitSet(const CGWaitSet&) = delete;
    CGWaitSet& operator=(const CGWaitSet&) = delete;

    // Results: 0 on success, 1 on failure.
    int Init(int count);
    int Add(int index, CGSyncObject* object);
    int AddTimer(int index, CGWaitableTimer* timer);
    // Stores the index of the signalled slot in `result`.
    int Wait(unsigned* result);

private:
    int Store(int index, SyncHandle handle);

    SyncHandle* handles = nullptr;
    int count = -1;
    bool allocated = false;
};
