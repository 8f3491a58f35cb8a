// Frames of 20 effects of 200 live particles each, stepped and drawn by the
// effect pass: through the recording device (the particle code and the
// device's bookkeeping) and through OpenGL off screen.
#include "platform/Clock.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "render/particles/DynamicObject.h"
#include "render/particles/FreeEffects.h"
#include "resources/ResourceState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int effectCount = 20;
constexpr int particlesPerEffect = 200;

LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

void SetConstant(CGCurve& curve, float value)
{
    curve.points = {{0, value}, {1, value}};
    curve.Resample();
}

// Ten births a step of particles living twenty steps: once running, each
// step gives birth to ten, draws 200 and loses the ten oldest. Billboards
// rising and fading from a rectangle.
EffectFile Fountain()
{
    EmissionRecord e;
    e.name = "E";
    e.countFactor = particlesPerEffect / 20;
    e.duration = 1000; // no pause between cycles
    for (int k : {EC_COUNT, EC_SIZE, EC_DEPTH, EC_LIFE_SPEED, EC_SIZE_FACTOR})
        SetConstant(e.curves[k], 1);
    ParticleRecord p;
    p.name = "P";
    p.flags = kParticleBillboard | kParticleAdditive;
    for (int k : {PC_WIDTH, PC_HEIGHT, PC_RED, PC_GREEN, PC_BLUE})
        SetConstant(p.curves[k], 1);
    p.curves[PC_OFFSET_Y].points = {{0, 0}, {1, 1}};
    p.curves[PC_ALPHA].points = {{0, 1}, {1, 0}};
    p.curves[PC_OFFSET_Y].Resample();
    p.curves[PC_ALPHA].Resample();
    return {{e}, {p}, {{"F", 0, 0, 0, particlesPerEffect + 10, "E", "P"}}};
}

void EffectFrames(benchmark::State& state, bool gl)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ResetPlatformState();
    ResetRenderGlobals();
    ResetResourceState();
    VirtualClock clock(1000);
    SetClock(&clock);
    SetGraphicsBackend(gl ? GraphicsBackend::OpenGL : GraphicsBackend::Recording);
    RegisterClass(WindowClass{"FloeboundParticleBench", QuietProc});
    HWND window = CreateWindow("FloeboundParticleBench", "bench", false, 640, 480);
    renderDisplay.fullScreen = 0;
    renderDisplay.screenWidth = 640;
    renderDisplay.screenHeight = 480;
    if (!window || !CreateRenderDevice(window, 0)) {
        state.SkipWithError("no device");
        return;
    }
    renderView.cameraEye = D3DXVECTOR3(0, 150, -600);
    const EffectFile fountain = Fountain();
    for (int i = 0; i < effectCount; ++i) {
        auto* effect = new CGDynamicObject;
        effect->LoadFromRecords(fountain);
        D3DXMATRIX at;
        effect->SetMatrix(*D3DXMatrixTranslation(&at, float(i % 5) * 120 - 240, 0, float(i / 5) * 120));
        AddFreeDynamic(effect);
        effect->Start();
    }
    // Every frame is a step: 50 ms apart. Fill the pools first.
    const auto frame = [&] {
        clock.Advance(50);
        BeginFrame();
        DrawDynamicObjects();
        EndScene();
        PresentFrame();
    };
    for (int i = 0; i < 25; ++i) {
        frame();
        GetGraphicsRecorder().Clear();
    }
    for (auto _ : state) {
        frame();
        if (!gl) {
            state.PauseTiming();
            GetGraphicsRecorder().Clear();
            state.ResumeTiming();
        }
    }
    long live = 0;
    for (const CGDynamicObject* effect : freeDynamics)
        live += effect->emitters[0]->liveCount;
    state.counters["particles"] = double(live);
    DeleteFreeDynamics();
    ResetResourceState();
    DestroyRenderDevice();
    DestroyWindow(window);
    ResetPlatformState();
}

void BM_EffectFramesRecording(benchmark::State& state) { EffectFrames(state, false); }
void BM_EffectFramesOpenGL(benchmark::State& state) { EffectFrames(state, true); }
BENCHMARK(BM_EffectFramesRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectFramesOpenGL)->Unit(benchmark::kMillisecond);

} // namespace
