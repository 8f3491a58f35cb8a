#pragma once
#include "platform/Sync.h"

#include <atomic>

// A worker thread: Start runs Run on a new thread; the thread is idle again
// when Run returns by itself or after Stop, and can then be started anew.
class CGThread {
public:
    CGThread() = default;
    virtual ~CGThread();
    CGThread(const CGThread&) = delete;
    CGThread& operator=(const CGThread&) = delete;

    // −1 when a thread is still alive, 1 when it cannot be created, else 0.
    virtual int Start(int priority);
    // Waits for the thread to end; always 0.
    virtual int Stop();
    virtual void Run() = 0;

    int IsRunning() const { return running.load(); }
    bool HasThread() const { return threadHandle != nullptr; }

protected:
    // Written by both threads, read by the owner to learn the worker ended.
    std::atomic<int> running{0};

private:
    static std::uint32_t EntryRoutine(void* self);
    void ReleaseHandle();

    // Owned by the main thread. A worker that ends by itself only marks
    // `finished`; its handle is released by the next Start, Stop or the
    // destructor, so it is released exactly once and never under a wait.
    ThreadHandle threadHandle = nullptr;
    std::atomic<bool> finished{false};
};
