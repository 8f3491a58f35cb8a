// Building a large animated model (on the recording backend, so only the
// scene code and buffer copies count), and drawing hundreds of scene objects
// that share it per frame through the renderer's device on the GL backend,
// off screen.
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/ResourceState.h"
#include "scene/Mesh.h"
#include "scene/Model.h"
#include "scene/Object.h"
#include "scene/SceneMaps.h"
#include "scene/SceneReset.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// 40 × 50 = 2,000 vertices. The indices are 16-bit, so columns × rows must stay at or below
// 65,536.
constexpr int columns = 40;
constexpr int rows = 50; // 2,000 vertices
// Keys per channel, on the root or on each bone.
constexpr int animationFrames = 800;

LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

// A 2,000-vertex sheet with 800 keys; skinned, its rows follow two bones
// that carry the keys instead.
std::unique_ptr<CMesh> Sheet(bool skinned)
{
    auto root = std::make_unique<CMesh>();
    root->name = skinned ? "SKINNED" : "SHEET";
    root->flags = MESH_DRAWN;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // x runs from -20 to 19 around the centre, and z is a sine ripple across the columns.
            // The normal faces -z, the colour is opaque white, and the texture coordinates are
            // column/columns and row/rows.
            root->vertices.push_back({float(c) - columns / 2, float(r), std::sin(c * 0.3f), 0, 0, -1, 0xFFFFFFFF,
                                      float(c) / columns, float(r) / rows});
            if (skinned)
                root->skin.push_back({"LOWER", nullptr, 1.0f - float(r) / rows, "UPPER", nullptr, float(r) / rows});
        }
    // Two triangles per cell: 49 × 39 cells × 6 gives 11,466 indices.
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            const auto at = [](int row, int column) { return static_cast<std::uint16_t>(row * columns + column); };
            for (std::uint16_t i : {at(r, c), at(r + 1, c), at(r + 1, c + 1), at(r, c), at(r + 1, c + 1), at(r, c + 1)})
                root->indices.push_back(i);
        }
    // Position x follows sin(i·0.01), rotation about y grows by 0.005 per key, and scale y swings
    // between 0.9 and 1.1.
    const auto animate = [](CMesh& frame) {
        frame.keyCount = animationFrames;
        for (int i = 0; i < animationFrames; ++i) {
            frame.positionKeys.push_back({i, std::sin(i * 0.01f), 0, 0});
            frame.rotationKeys.push_back({i, 0, 1, 0, i * 0.005f});
            frame.scaleKeys.push_back({i, 1, 1 + 0.1f * std::sin(i * 0.02f), 1});
        }
    };
    if (!skinned) {
        animate(*root);
        return root;
    }
    // Skinned, the root carries no keys; each bone child carries the full set.
    root->skinned = 1;
    for (const char* name : {"LOWER", "UPPER"}) {
        auto bone = std::make_unique<CMesh>();
        bone->name = name;
        animate(*bone);
        // AddChild takes the bone and returns the stored pointer. Weights whose names match are
        // then pointed at it.
        CMesh* added = root->AddChild(std::move(bone));
        for (SkinWeight& weight : root->skin) {
            if (weight.bone1Name == name)
                weight.bone1 = added;
            if (weight.bone2Name == name)
                weight.bone2 = added;
        }
    }
    return root;
}

// The renderer's device on a 640x480 window, drawing with GL or recording.
class Stage {
public:
    // The globals are reset and the backend is chosen before the window and device are made.
    // ready_ is false when either fails, but the camera is set anyway.
    explicit Stage(bool gl)
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ResetPlatformState();
        ResetRenderGlobals();
        ResetResourceState();
        SetGraphicsBackend(gl ? GraphicsBackend::OpenGL : GraphicsBackend::Recording);
        RegisterClass(WindowClass{"FloeboundSceneBench", QuietProc});
        window_ = CreateWindow("FloeboundSceneBench", "bench", false, 640, 480);
        renderDisplay.fullScreen = 0;
        renderDisplay.screenWidth = 640;
        renderDisplay.screenHeight = 480;
        ready_ = window_ && CreateRenderDevice(window_, 0);
        renderView.cameraEye = D3DXVECTOR3(0, 150, -600);
        renderView.cameraTarget = D3DXVECTOR3(0, 0, 0);
    }
    // Teardown runs in reverse: scene state, then the device, the window and the platform.
    ~Stage()
    {
        ResetSceneState();
        DestroyRenderDevice();
        if (window_)
            DestroyWindow(window_);
        ResetPlatformState();
    }
    bool Ready() const { return ready_; }

private:
    HWND window_ = nullptr;
    bool ready_ = false;
};

void BuildModel(benchmark::State& state, bool skinned)
{
    // The recording backend, so Build's buffer work is recorded rather than drawn.
    Stage stage(false);
    if (!stage.Ready()) {
        state.SkipWithError("no device");
        return;
    }
    // The mesh is made once; each iteration builds a new CModel from it.
    const auto mesh = Sheet(skinned);
    for (auto _ : state) {
        CModel model;
        benchmark::DoNotOptimize(model.Build(mesh.get(), 2.0f));
    }
    state.counters["vertices"] = double(mesh->vertices.size());
    state.counters["frames"] = double(animationFrames);
}

void BM_BuildModel(benchmark::State& state) { BuildModel(state, false); }
void BM_BuildSkinnedModel(benchmark::State& state) { BuildModel(state, true); }
BENCHMARK(BM_BuildModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSkinnedModel)->Unit(benchmark::kMillisecond);

// Frames of `count` objects sharing one model, each at its own place and
// animation frame: begin, submit, the opaque pass, end, present.
void DrawInstances(benchmark::State& state, bool skinned)
{
    Stage stage(true);
    if (!stage.Ready()) {
        state.SkipWithError("no device");
        return;
    }
    const int count = int(state.range(0));
    // Released so the unique_ptr does not delete the mesh at scope end while meshMap holds it.
    CMesh* mesh = Sheet(skinned).release();
    meshMap.Set(mesh->name, mesh);
    auto* model = new CModel;
    // The model is registered under the mesh's name, so LoadModel by that name below finds it.
    model->Build(mesh, 1.0f);
    modelMap.Set(mesh->name, model);
    std::vector<std::unique_ptr<CGObject>> objects;
    for (int i = 0; i < count; ++i) {
        auto object = std::make_unique<CGObject>();
        object->LoadModel(mesh->name, 1.0f);
        // Twenty per row, 60 apart, with x from -570 to 570. For 300 objects that makes 15 rows,
        // going away in z.
        object->SetPosition(float(i % 20) * 60 - 570, 0, float(i / 20) * 60);
        object->SetYaw(i * 0.1f);
        // Staggers the start frames: object 120 starts at 840 % 800 = 40.
        object->instance->SetFrame(float(i * 7 % animationFrames));
        objects.push_back(std::move(object));
    }
    for (auto _ : state) {
        BeginFrame();
        // A fixed 40, set after BeginFrame and before any AdvanceTime call of the frame.
        frameClock.frameTime = 40;
        for (auto& object : objects) {
            object->instance->AdvanceTime();
            object->Submit();
        }
        // Only what Submit put on the opaque list is drawn.
        for (CGObject* queued : opaqueList)
            queued->Draw();
        EndScene();
        PresentFrame();
    }
    // The objects are destroyed here, before the Stage destructor resets the scene.
    objects.clear();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["objects/frame"] = double(count);
}

void BM_DrawInstances(benchmark::State& state) { DrawInstances(state, false); }
void BM_DrawSkinnedInstances(benchmark::State& state) { DrawInstances(state, true); }
// 300 objects per frame; state.range(0) reads this argument.
BENCHMARK(BM_DrawInstances)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSkinnedInstances)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
