#pragma once
// The benchmark's clocks, in ns.
#include <cstdint>
#include <ctime>

inline std::int64_t ReadClockNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}
// CPU time of the calling thread, and of the whole process (a software
// rasteriser's threads too): what a frame costs, whatever else the machine
// is running at the time. Each reading enters the kernel.
inline std::int64_t ThreadCpuNs() { return ReadClockNs(CLOCK_THREAD_CPUTIME_ID); }
inline std::int64_t ProcessCpuNs() { return ReadClockNs(CLOCK_PROCESS_CPUTIME_ID); }
// Wall time, read in user space: cheap enough to time single calls.
inline std::int64_t SteadyNs() { return ReadClockNs(CLOCK_MONOTONIC); }
