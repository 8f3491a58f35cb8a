#pragma once
// Waitable objects and threads in the manner of Win32: auto-reset events,
// waitable timers and a wait for the first of several handles. A handle is a
// pollable descriptor (eventfd or timerfd); waiting consumes the signal.
#include <cstdint>

using SyncHandle = int;
constexpr SyncHandle kNoHandle = -1;

constexpr std::uint32_t WAIT_FAILED = 0xFFFFFFFF;
constexpr std::uint32_t WAIT_TIMEOUT = 0x00000102;
constexpr std::uint32_t INFINITE = 0xFFFFFFFF;

// Unnamed auto-reset event, not signalled.
SyncHandle CreateAutoResetEvent();
bool SetEvent(SyncHandle event);

// Unnamed auto-reset (synchronisation) waitable timer.
SyncHandle CreateWaitableTimer();
// `dueTime` in 100-nanosecond units: negative is relative to now, positive an
// absolute time counted from 1601-01-01 UTC. `periodMs` 0 fires once.
bool SetWaitableTimer(SyncHandle timer, std::int64_t dueTime, std::int32_t periodMs);
bool CancelWaitableTimer(SyncHandle timer);

bool CloseSyncHandle(SyncHandle handle);

// Waits until one of the handles is signalled, consumes its signal and
// returns its index; WAIT_TIMEOUT after `timeoutMs`; WAIT_FAILED on error.
std::uint32_t WaitForAnyObject(std::uint32_t count, const SyncHandle* handles, std::uint32_t timeoutMs = INFINITE);

// Threads. The handle stays valid until it is closed, after the thread ended.
struct PlatformThread;
using ThreadHandle = PlatformThread*;
using ThreadEntry = std::uint32_t (*)(void* argument);

ThreadHandle CreateThread(ThreadEntry entry, void* argument);
// Win32-style priority (-2 … 2); a raise the system does not allow is ignored.
bool SetThreadPriority(ThreadHandle thread, int priority);
bool WaitForThread(ThreadHandle thread);
// Ends a thread that is still running at its next cancellation point.
bool TerminateThread(ThreadHandle thread);
// Releases the handle; a thread still running goes on, detached.
bool CloseThreadHandle(ThreadHandle thread);
bool IsCurrentThread(ThreadHandle thread);
