// No allocation while an effect plays: every operator new of this test
// program is counted while the counter is on. The effect pass draws to a
// device that does nothing, so that only the game's own work is counted
// (the software rasteriser under OpenGL allocates as it pleases).
#include "ParticleTest.h"
#include "SilentDevice.h"
#include "TestEffects.h"

#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "render/particles/FreeEffects.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements below pair malloc with free themselves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) noexcept
{
    if (counting)
        ++allocations;
    return std::malloc(size ? size : 1);
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

// Every plain and array form, so that nothing a sanitizer intercepts is
// freed here.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

class AllocationTest : public ParticleTest {};

TEST_F(AllocationTest, ARunningExplosionAllocatesNothingOver200Frames)
{
    WriteEffectTextures(dir.Path().string());
    CGDynamicObject* explosion = Make(Explosion(true)).release();
    AddFreeDynamic(explosion);
    explosion->Start();
    SilentDevice silent;
    IDirect3DDevice8* recording = device;
    device = &silent;
    long live = 0;
    for (int frame = 0; frame < 200; ++frame) {
        frameClock.lastFrameTick += 43;
        counting = true;
        DrawDynamicObjects();
        counting = false;
        for (const auto& emitter : explosion->emitters)
            live += emitter->liveCount;
    }
    device = recording;
    EXPECT_EQ(allocations.load(), 0);
    // It did play: a hundred steps with many particles alive.
    EXPECT_EQ(explosion->stepCount, 100);
    EXPECT_GT(live / 200, 50);
}

} // namespace
