#include "SceneTest.h"

#include "platform/PlatformState.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "render/DetailLevel.h"
#include "render/DrawLists.h"
#include "render/RenderDevice.h"
#include "render/RenderGlobals.h"
#include "resources/ResourceState.h"
#include "resources/TextureHost.h"
#include "scene/DynamicLink.h"
#include "scene/SceneMaps.h"

#include <cstring>

void ResetSceneGlobals()
{
    // Models and meshes before the textures and materials they point at.
    DeleteAllModelsAndMeshes();
    ResetResourceState();
    ClearFrameLists();
    SetDynamicObjectHooks({});
    SetCurrentVertexBuffer(nullptr);
    ResetHitTest();
    detailLevel = 1;
}

void SceneTest::SetUp()
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetSceneGlobals();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    std::strncpy(startDirectory, dir.Path().c_str(), sizeof startDirectory - 1);

    ResetGraphicsHooks();
    SetGraphicsBackend(GraphicsBackend::Recording);
    adapter = Direct3DCreate8(D3D_SDK_VERSION);
    ASSERT_NE(adapter, nullptr);
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = 640;
    p.BackBufferHeight = 480;
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    p.BackBufferCount = 1;
    p.SwapEffect = D3DSWAPEFFECT_DISCARD;
    p.Windowed = 1;
    p.EnableAutoDepthStencil = 1;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    ASSERT_EQ(adapter->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device),
              D3D_OK);
    SetTextureHost({&device, startDirectory, &ReportRenderError});
    device->BeginScene();
    Recorder().Clear();
}

void SceneTest::TearDown()
{
    ResetSceneGlobals();
    if (device) {
        device->EndScene();
        device->Release();
        device = nullptr;
    }
    if (adapter)
        adapter->Release();
    ResetGraphicsHooks();
    std::filesystem::current_path(previousFolder);
    ResetRenderGlobals();
    ResetPlatformState();
}

std::unique_ptr<CMesh> SceneTest::ReadText(const std::string& contents, bool* loaded)
{
    auto mesh = std::make_unique<CMesh>();
    const bool result = mesh->LoadText(Write("mesh.txt", contents));
    if (loaded)
        *loaded = result;
    return mesh;
}

std::unique_ptr<CMesh> SceneTest::ReadX(const std::string& contents, const std::string& fileName, bool* loaded)
{
    auto mesh = std::make_unique<CMesh>();
    const bool result = mesh->LoadX(Write(fileName, contents));
    if (loaded)
        *loaded = result;
    return mesh;
}

std::unique_ptr<CMesh> SceneTest::ReadBinary(const std::string& bytes)
{
    auto mesh = std::make_unique<CMesh>();
    mesh->LoadBinaryBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return mesh;
}
