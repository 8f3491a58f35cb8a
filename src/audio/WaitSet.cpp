/*
 * Keeps a heap array of handles filled slot by slot. Init must run first, because `count` stays −1
 * until then and Store and Wait refuse. Add copies the handle value at call time, so the object's
 * handle must already be valid.
 */
#include "audio/WaitSet.h"

CGWaitSet::~CGWaitSet()
{
    if (allocated)
        delete[] handles;
}

int CGWaitSet::Init(int slots)
{
    if (slots <= 0)
        return 1;
    // A second Init drops the old slots, and every new slot restarts as kNoHandle.
    if (allocated)
        delete[] handles;
    handles = new SyncHandle[slots];
    for (int i = 0; i < slots; ++i)
        handles[i] = kNoHandle;
    count = slots;
    allocated = true;
    return 0;
}

int CGWaitSet::Store(int index, SyncHandle handle)
{
    if (count < 0 || index < 0 || index >= count)
        return 1;
    handles[index] = handle;
    return 0;
}

int CGWaitSet::Add(int index, CGSyncObject* object) { return object ? Store(index, *object->GetHandle()) : 1; }

int CGWaitSet::AddTimer(int index, CGWaitableTimer* timer) { return timer ? Store(index, *timer->GetHandle()) : 1; }

int CGWaitSet::Wait(unsigned* result)
{
    if (count < 0)
        return 1;
    *result = WaitForAnyObject(static_cast<std::uint32_t>(count), handles);
    return 0;
}
