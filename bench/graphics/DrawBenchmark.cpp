// Frames of many small indexed meshes (the models) and of many quads drawn
// from user memory (the particles) on the GL backend, off screen.
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/graphics/Graphics.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

// Used with FVF_MESH_VERTEX and sizeof(MeshVertex) as the stride: position, normal, colour, one
// texture coordinate pair.
struct MeshVertex {
    float x, y, z, nx, ny, nz;
    DWORD colour;
    float u, v;
};

// The mesh vertex without a normal, used with FVF_PARTICLE_VERTEX.
struct ParticleVertex {
    float x, y, z;
    DWORD colour;
    float u, v;
};

// Answers every message with 0.
LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

// A window, a device with the game's frame states, two textures.
class Stage {
public:
    Stage()
    {
        // Overwrite flag 0: the offscreen driver is chosen only when SDL_VIDEODRIVER is not
        // already set, so a caller can still pick another.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ResetPlatformState();
        RegisterClass(WindowClass{"FloeboundBench", QuietProc});
        window_ = CreateWindow("FloeboundBench", "bench", false, 640, 480);
        d3d_ = Direct3DCreate8(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS p{};
        p.BackBufferWidth = 640;
        p.BackBufferHeight = 480;
        p.BackBufferFormat = D3DFMT_X8R8G8B8;
        p.SwapEffect = D3DSWAPEFFECT_DISCARD;
        p.hDeviceWindow = window_;
        p.Windowed = 1;
        p.EnableAutoDepthStencil = 1;
        p.AutoDepthStencilFormat = D3DFMT_D24S8;
        p.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
        // On failure the constructor stops here with device_ left null and no textures or states.
        // RunFrames then reports the skip.
        if (!d3d_ ||
            FAILED(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, window_, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device_)))
            return;
        for (IDirect3DTexture8*& texture : textures_) {
            // Levels 0 asks Direct3D 8 for the full mip chain, which the linear mip filter set
            // below reads.
            device_->CreateTexture(64, 64, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture);
        }
        D3DXMATRIX view, projection;
        const D3DXVECTOR3 eye(0, 0, -40), at(0, 0, 0), up(0, 1, 0);
        device_->SetTransform(D3DTS_VIEW, D3DXMatrixLookAtLH(&view, &eye, &at, &up));
        // A 0.9 radian field of view with aspect 4/3 to match the 640 x 480 back buffer, near
        // plane 1 and far plane 100. The camera sits at z = -40 looking at the origin.
        device_->SetTransform(D3DTS_PROJECTION, D3DXMatrixPerspectiveFovLH(&projection, 0.9f, 4.0f / 3, 1, 100));
        D3DLIGHT8 light{};
        light.Type = D3DLIGHT_DIRECTIONAL;
        light.Diffuse = D3DCOLORVALUE{1, 1, 1, 0};
        light.Direction = D3DVECTOR{0, -0.7071f, 0.7071f};
        device_->SetLight(0, &light);
        device_->LightEnable(0, 1);
        device_->SetRenderState(D3DRS_AMBIENT, 0x00AAAAAA);
        for (auto state : {D3DTSS_MAGFILTER, D3DTSS_MINFILTER, D3DTSS_MIPFILTER})
            device_->SetTextureStageState(0, state, D3DTEXF_LINEAR);
    }
    ~Stage()
    {
        // Released in reverse order of creation. The null checks cover a constructor that stopped
        // early.
        for (IDirect3DTexture8* texture : textures_)
            if (texture)
                texture->Release();
        if (device_)
            device_->Release();
        if (d3d_)
            d3d_->Release();
        ResetPlatformState();
    }
    IDirect3DDevice8* Device() const { return device_; }
    // Runs one frame per iteration: clear, `drawScene(device, count)`,
    // present; count is the benchmark's argument, reported per frame.
    template <class DrawScene>
    void RunFrames(benchmark::State& state, DrawScene drawScene)
    {
        if (!device_) {
            state.SkipWithError("no GL device");
            return;
        }
        // Items processed come to iterations times count, so the reported item rate is draws per
        // second.
        const int count = int(state.range(0));
        for (auto _ : state) {
            device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
            device_->BeginScene();
            drawScene(device_, count);
            device_->EndScene();
            device_->Present(nullptr, nullptr, nullptr, nullptr);
        }
        state.SetItemsProcessed(state.iterations() * count);
        state.counters["draws/frame"] = double(count);
    }
    // Alternates between the two textures by i % 2.
    IDirect3DTexture8* Texture(int i) const { return textures_[i % 2]; }

private:
    HWND window_ = nullptr;
    IDirect3D8* d3d_ = nullptr;
    IDirect3DDevice8* device_ = nullptr;
    IDirect3DTexture8* textures_[2]{};
};

// A small box: 24 vertices, 12 triangles, in its own buffers.
struct Mesh {
    IDirect3DVertexBuffer8* vertices = nullptr;
    IDirect3DIndexBuffer8* indices = nullptr;
};

// The 24 vertices are unit-cube corners taken from the bits of i (i % 2, i / 2 % 2, i / 4 % 2), so
// vertices 8 to 23 repeat the first eight, and every normal faces -z. Index i is (i * 7) % 24;
// since 7 and 24 share no factor, the first 24 indices touch each vertex once: 0, 7, 14, 21, 4,
// and so on.
Mesh MakeBox(IDirect3DDevice8* device)
{
    Mesh mesh;
    device->CreateVertexBuffer(24 * sizeof(MeshVertex), D3DUSAGE_WRITEONLY, FVF_MESH_VERTEX, D3DPOOL_MANAGED,
                               &mesh.vertices);
    // 36 indices of 2 bytes each: 12 triangles.
    device->CreateIndexBuffer(36 * 2, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &mesh.indices);
    BYTE* data = nullptr;
    mesh.vertices->Lock(0, 0, &data, 0);
    auto* v = reinterpret_cast<MeshVertex*>(data);
    for (int i = 0; i < 24; ++i)
        v[i] = MeshVertex{float(i % 2), float(i / 2 % 2), float(i / 4 % 2), 0, 0, -1, 0xFFFFFFFF, 0, 0};
    mesh.vertices->Unlock();
    mesh.indices->Lock(0, 0, &data, 0);
    for (int i = 0; i < 36; ++i)
        reinterpret_cast<std::uint16_t*>(data)[i] = std::uint16_t((i * 7) % 24);
    mesh.indices->Unlock();
    return mesh;
}

void BM_IndexedMeshesPerFrame(benchmark::State& state)
{
    Stage stage;
    std::vector<Mesh> meshes;
    // Meshes are made only with a device. Without one, RunFrames skips, meshes stays empty and the
    // release loop below does nothing.
    if (stage.Device())
        for (int i = 0; i < state.range(0); ++i)
            meshes.push_back(MakeBox(stage.Device()));
    D3DMATERIAL8 material{};
    material.Diffuse = material.Ambient = D3DCOLORVALUE{0.5f, 0.5f, 0.5f, 1};
    stage.RunFrames(state, [&](IDirect3DDevice8* device, int count) {
        device->SetRenderState(D3DRS_FOGENABLE, 1);
        device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
        device->SetVertexShader(FVF_MESH_VERTEX);
        device->SetMaterial(&material);
        for (int i = 0; i < count; ++i) {
            D3DXMATRIX world;
            // A grid: x = i % 20 - 10 runs from -10 to 9, y = i / 20 % 15 - 7 from -7 to 7, and z
            // steps back one unit every 300 meshes. For example, i = 345 sits at (-5, -5, 1).
            D3DXMatrixTranslation(&world, float(i % 20) - 10, float(i / 20 % 15) - 7, float(i / 300));
            device->SetTransform(D3DTS_WORLD, &world);
            // The texture changes every 8 meshes: meshes 0 to 7 use texture 0, meshes 8 to 15
            // texture 1.
            device->SetTexture(0, stage.Texture(i / 8));
            device->SetStreamSource(0, meshes[std::size_t(i)].vertices, sizeof(MeshVertex));
            device->SetIndices(meshes[std::size_t(i)].indices, 0);
            // 12 triangles from index 0 over vertices 0 to 23: all 36 indices of the box.
            device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 24, 0, 12);
        }
    });
    for (Mesh& mesh : meshes) {
        mesh.vertices->Release();
        mesh.indices->Release();
    }
}
BENCHMARK(BM_IndexedMeshesPerFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_UserMemoryQuadsPerFrame(benchmark::State& state)
{
    Stage stage;
    // Four corners drawn as a triangle strip make two triangles. The array is read from user
    // memory on every DrawPrimitiveUP.
    ParticleVertex quad[4] = {{-0.5f, 0.5f, 0, 0x80FFFFFF, 0, 0},
                              {0.5f, 0.5f, 0, 0x80FFFFFF, 1, 0},
                              {-0.5f, -0.5f, 0, 0x80FFFFFF, 0, 1},
                              {0.5f, -0.5f, 0, 0x80FFFFFF, 1, 1}};
    D3DMATERIAL8 material{};
    stage.RunFrames(state, [&](IDirect3DDevice8* device, int count) {
        // The particle pass's states.
        device->SetRenderState(D3DRS_ZWRITEENABLE, 0);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
        device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
        device->SetRenderState(D3DRS_ALPHAREF, 8);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetVertexShader(FVF_PARTICLE_VERTEX);
        device->SetTexture(0, stage.Texture(0));
        for (int i = 0; i < count; ++i) {
            // Each particle sets its colour, material and matrix.
            const DWORD colour = 0x80000000 | DWORD(i * 2654435761u & 0xFFFFFF);
            // The one quad array is rewritten in place, so each draw reads the current particle's
            // colour.
            for (ParticleVertex& v : quad)
                v.colour = colour;
            material.Ambient = material.Emissive = D3DCOLORVALUE{0.5f, 0.4f, 0.3f, 0.5f};
            device->SetMaterial(&material);
            D3DXMATRIX world;
            // A 40 by 30 grid at half-unit spacing: x from -10 to 9.5, y from -7 to 7.5, all at z
            // = 0. After 1200 particles the grid wraps, so particles from 5000 onward... rather,
            // from 1200 onward, land on earlier ones.
            D3DXMatrixTranslation(&world, float(i % 40) * 0.5f - 10, float(i / 40 % 30) * 0.5f - 7, 0);
            device->SetTransform(D3DTS_WORLD, &world);
            device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ParticleVertex));
        }
    });
}
// The counts reach 5000 particles, so the higher arguments draw several layers of overlapping
// quads.
BENCHMARK(BM_UserMemoryQuadsPerFrame)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
