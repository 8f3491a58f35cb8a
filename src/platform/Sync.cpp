/*
 * Builds Win32-style waitable objects on Linux descriptors: events are eventfds and timers are
 * timerfds, both non-blocking. WaitForAnyObject polls them and reads the ready one, and that read
 * consumes the signal, which makes both kinds auto-reset. Each thread is wrapped in a heap block
 * that carries its entry and argument into ThreadMain and records whether it was joined. As a
 * result a join happens at most once, and closing an unjoined thread detaches it.
 */
#include "platform/Sync.h"

#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

// 100-nanosecond units between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kEpochDifference100ns = 116444736000000000LL;

// The counter starts at zero, meaning not signalled. Each SetEvent adds one, and a single read
// empties the counter, so several sets before a wait count as one signal.
SyncHandle CreateAutoResetEvent() { return ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); }

bool SetEvent(SyncHandle event)
{
    const std::uint64_t one = 1;
    // False when the write does not take all 8 bytes, for example on a bad descriptor.
    return ::write(event, &one, sizeof one) == static_cast<ssize_t>(sizeof one);
}

// Counts on the monotonic clock, so relative delays do not move when the wall clock changes;
// absolute due times are converted once, when set.
SyncHandle CreateWaitableTimer() { return ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK); }

namespace {

timespec FromNanoseconds(std::int64_t nanoseconds)
{
    timespec value;
    // Expects a non-negative count: 1500000000 becomes 1 s and 500000000 ns.
    value.tv_sec = static_cast<time_t>(nanoseconds / 1000000000LL);
    value.tv_nsec = static_cast<long>(nanoseconds % 1000000000LL);
    return value;
}

} // namespace

bool SetWaitableTimer(SyncHandle timer, std::int64_t dueTime, std::int32_t periodMs)
{
    if (periodMs < 0)
        return false;
    itimerspec setting{};
    // A zero period gives a zero interval, and the timer fires only once.
    setting.it_interval = FromNanoseconds(std::int64_t(periodMs) * 1000000LL);
    std::int64_t relative;
    if (dueTime < 0) {
        // Turns 100-nanosecond units into nanoseconds: -10000 becomes 1000000 ns, which is 1 ms.
        relative = -dueTime * 100;
    } else {
        // An absolute wall-clock time: turn it into a delay from now.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // Shifts now from the 1970 epoch to the 1601 epoch in 100-nanosecond units so it can be
        // compared with dueTime.
        const std::int64_t now100ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100 +
                                      kEpochDifference100ns;
        relative = (dueTime > now100ns ? dueTime - now100ns : 0) * 100;
    }
    // A zero it_value would disarm the timer; a due time in the past fires at once.
    setting.it_value = FromNanoseconds(relative > 0 ? relative : 1);
    // Flags 0 make it_value relative to now.
    return ::timerfd_settime(timer, 0, &setting, nullptr) == 0;
}

bool CancelWaitableTimer(SyncHandle timer)
{
    const itimerspec off{};
    return ::timerfd_settime(timer, 0, &off, nullptr) == 0;
}

// kNoHandle and other negative values return false without a close call.
bool CloseSyncHandle(SyncHandle handle) { return handle >= 0 && ::close(handle) == 0; }

std::uint32_t WaitForAnyObject(std::uint32_t count, const SyncHandle* handles, std::uint32_t timeoutMs)
{
    if (count == 0 || !handles)
        return WAIT_FAILED;
    std::vector<pollfd> fds(count);
    for (std::uint32_t i = 0; i < count; ++i)
        fds[i] = pollfd{handles[i], POLLIN, 0};
    // The deadline is fixed once, so retries after EINTR or a lost read shorten the remaining wait
    // instead of restarting it. INFINITE skips the deadline and waits with -1.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int wait = -1;
        if (timeoutMs != INFINITE) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
        }
        const int ready = ::poll(fds.data(), count, wait);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return WAIT_FAILED;
        }
        if (ready == 0)
            return WAIT_TIMEOUT;
        // Scans in index order, so the lowest ready handle wins. An error on a descriptor checked
        // before a successful read fails the whole wait.
        for (std::uint32_t i = 0; i < count; ++i) {
            if (fds[i].revents & (POLLERR | POLLNVAL))
                return WAIT_FAILED;
            if (!(fds[i].revents & POLLIN))
                continue;
            // Consume the signal (auto reset). Another waiter may have taken it
            // first, in which case the read fails and the wait goes on.
            std::uint64_t value;
            // A non-blocking read of an empty descriptor fails, so the loop polls again.
            if (::read(fds[i].fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value))
                return i;
        }
    }
}

// --- threads --------------------------------------------------------------

struct PlatformThread {
    pthread_t thread{};
    ThreadEntry entry = nullptr;
    void* argument = nullptr;
    bool joined = false;
};

namespace {

void* ThreadMain(void* raw)
{
    auto* thread = static_cast<PlatformThread*>(raw);
    // The entry's return value is discarded.
    thread->entry(thread->argument);
    return nullptr;
}

} // namespace

ThreadHandle CreateThread(ThreadEntry entry, void* argument)
{
    // The block is passed to the new thread and stays owned by the handle until CloseThreadHandle.
    auto* thread = new PlatformThread;
    thread->entry = entry;
    thread->argument = argument;
    if (::pthread_create(&thread->thread, nullptr, ThreadMain, thread) != 0) {
        delete thread;
        return nullptr;
    }
    return thread;
}

bool SetThreadPriority(ThreadHandle thread, int)
{
    // Ordinary users may not raise a thread above normal here, and the only
    // caller asks for "above normal" as a wish: the thread keeps its priority.
    return thread != nullptr;
}

bool WaitForThread(ThreadHandle thread)
{
    // A thread cannot join itself, so that case answers false.
    if (!thread || IsCurrentThread(thread))
        return false;
    if (!thread->joined)
        thread->joined = ::pthread_join(thread->thread, nullptr) == 0;
    return thread->joined;
}

bool TerminateThread(ThreadHandle thread)
{
    if (!thread || thread->joined || IsCurrentThread(thread))
        return false;
    // Cancellation only asks the thread to stop; the join waits until it has actually ended.
    if (::pthread_cancel(thread->thread) != 0)
        return false;
    return WaitForThread(thread);
}

bool CloseThreadHandle(ThreadHandle thread)
{
    if (!thread)
        return false;
    if (!thread->joined)
        ::pthread_detach(thread->thread);
    delete thread;
    return true;
}

// A null handle is never the current thread.
bool IsCurrentThread(ThreadHandle thread) { return thread && ::pthread_equal(thread->thread, ::pthread_self()); }
