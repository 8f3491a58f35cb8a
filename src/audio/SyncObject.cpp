/*
 * Owns one auto-reset event handle, closing it only when it was created.
 */
#include "audio/SyncObject.h"

CGEvent::CGEvent() : handle(CreateAutoResetEvent()) {}

CGEvent::~CGEvent()
{
    if (handle != kNoHandle)
        CloseSyncHandle(handle);
}

int CGEvent::Signal() { return handle != kNoHandle && SetEvent(handle) ? 0 : 1; }
