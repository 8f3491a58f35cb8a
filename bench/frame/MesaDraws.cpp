#include "bench/frame/MesaDraws.h"
#include "bench/frame/Clocks.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

// The draw calls' own parameter types, as libGL's ABI has them: the benchmark
// stands in front of libGL without taking OpenGL's headers above the platform.
using GLenum = unsigned int;
using GLint = int;
using GLsizei = int;

namespace {

MesaDrawTimes times;

template <class Function>
Function* Next(const char* name)
{
    void* next = dlsym(RTLD_NEXT, name);
    if (!next) {
        std::fprintf(stderr, "bench_frame: no %s behind the benchmark's own\n", name);
        std::abort();
    }
    return reinterpret_cast<Function*>(next);
}

template <class Call>
void Timed(Call&& call)
{
    const std::int64_t start = SteadyNs();
    call();
    times.ns += SteadyNs() - start;
    ++times.calls;
}

} // namespace

const MesaDrawTimes& MesaDraws() { return times; }

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    static auto* const next = Next<void(GLenum, GLint, GLsizei)>("glDrawArrays");
    Timed([&] { next(mode, first, count); });
}

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static auto* const next = Next<void(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    Timed([&] { next(mode, count, type, indices); });
}
