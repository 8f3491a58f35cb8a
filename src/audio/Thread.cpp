#include "audio/Thread.h"

CGThread::~CGThread()
{
    if (threadHandle) {
        if (!finished.load())
            TerminateThread(threadHandle);
        running.store(0);
        ReleaseHandle();
    }
}

std::uint32_t CGThread::EntryRoutine(void* self)
{
    auto* thread = static_cast<CGThread*>(self);
    thread->Run();
    // Finished first: an owner that sees the flag cleared may start again at
    // once, and Start must then find this thread finished, not alive.
    thread->finished.store(true);
    thread->running.store(0);
    return 0;
}

void CGThread::ReleaseHandle()
{
    WaitForThread(threadHandle);
    CloseThreadHandle(threadHandle);
    threadHandle = nullptr;
}

int CGThread::Start(int priority)
{
    if (threadHandle) {
        if (!finished.load())
            return -1;
        ReleaseHandle();
    }
    finished.store(false);
    // Set before the thread exists, so a Run that ends at once cannot have
    // its cleared flag overwritten.
    running.store(1);
    threadHandle = CreateThread(EntryRoutine, this);
    if (!threadHandle) {
        running.store(0);
        return 1;
    }
    SetThreadPriority(threadHandle, priority);
    return 0;
}

int CGThread::Stop()
{
    if (threadHandle)
        ReleaseHandle();
    running.store(0);
    return 0;
}
