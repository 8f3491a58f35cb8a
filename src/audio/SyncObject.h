#pragma once
#include "platform/Sync.h"

// Base of the objects a wait set can wait on.
class CGSyncObject {
public:
    virtual ~CGSyncObject() = default;
    // The address of the object's handle.
    virtual SyncHandle* GetHandle() = 0;
};

// An unnamed auto-reset event, created not signalled.
class CGEvent : public CGSyncObject {
public:
    CGEvent();
    ~CGEvent() override;
    CGEvent(const CGEvent&) = delete;
    CGEvent& operator=(const CGEvent&) = delete;

    SyncHandle* GetHandle() override { return &handle; }
    // 0 on success, nonzero on failure.
    int Signal();

private:
    SyncHandle handle;
};
