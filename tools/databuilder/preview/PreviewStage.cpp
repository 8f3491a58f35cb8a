/*
 * Drives the game's renderer off screen for the previews. EnterDataFolder moves into the data
 * folder and reads its object definitions. Open selects the OpenGL backend, makes a hidden window
 * and render device the size of the picture, and sets the sky colour and fog. Frame measures the
 * model over a frame range to fix the camera's distance, height and sphere radius. Draw then
 * places the object, aims the camera, renders it and Capture reads the result back. Open must come
 * first, and Frame before each Draw, because Draw uses what Frame stores.
 */
#include "tools/databuilder/preview/PreviewStage.h"

#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "render/DrawPasses.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/DefinitionText.h"
#include "resources/ObjectDefinitions.h"
#include "scene/Mesh.h"
#include "scene/Model.h"
#include "scene/ModelInstance.h"
#include "scene/Object.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* className = "FloeboundModelPreview";
// The play camera looks at the hero from about this far above the board.
constexpr float elevation = 0.52f; // radians, about 30 degrees
// Near enough that fog stays light, far enough from the near plane (20).
constexpr float minimumDistance = 140.0f;
// Fog and sky as a clear day's board has them.
constexpr D3DCOLOR skyColour = 0xFFA9CBE6;
constexpr float fogNear = 400.0f, fogFar = 2400.0f;

// The window procedure returns 0 for every message.
LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

struct Bounds {
    // The bounds start inverted, so the first Add sets both corners and Empty stays true until
    // then.
    D3DXVECTOR3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    void Add(const D3DXVECTOR3& p)
    {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    bool Empty() const { return low.x > high.x; }
};

// Every vertex of a node and its children at `frame`, placed as the model
// draws them (a skinned root in its bind pose).
void AddNode(const CModel& node, int frame, const D3DXMATRIX& parentWorld, Bounds& bounds)
{
    // A keyed node uses frame modulo its key count (keyCount 10, frame 23 uses key 3); otherwise
    // it uses its first matrix.
    const D3DXMATRIX& local = node.keyCount > 0 ? node.frames[static_cast<std::size_t>(frame % node.keyCount)]
                                                : node.frames.front();
    const D3DXMATRIX world = local * parentWorld;
    // Only meshes flagged MESH_DRAWN count. Scale is applied before placing, and a skinned node is
    // placed by its parent's world matrix rather than its own.
    if (node.mesh && (node.flags & MESH_DRAWN)) {
        for (const MeshVertex& v : node.mesh->vertices) {
            const D3DXVECTOR3 p(v.x * node.scale, v.y * node.scale, v.z * node.scale);
            D3DXVECTOR3 placed;
            D3DXVec3TransformCoord(&placed, &p, node.skinned ? &parentWorld : &world);
            bounds.Add(placed);
        }
    }
    for (const auto& child : node.children)
        AddNode(*child, frame, world, bounds);
}

} // namespace

bool EnterDataFolder(const std::string& dataFolder, std::string& error)
{
    std::error_code ec;
    std::filesystem::current_path(dataFolder, ec);
    if (ec) {
        error = "cannot enter " + dataFolder + ": " + ec.message();
        return false;
    }
    // The list is emptied before parsing so no definitions from an earlier folder are kept.
    objectDefinitions.clear();
    if (!ParseDefinitions(definitionTextPath)) {
        error = "cannot read the object definitions of " + dataFolder;
        return false;
    }
    return true;
}

bool PreviewStage::Open(int width, int height, std::string& error)
{
    // The last argument 0 keeps a video driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SetGraphicsBackend(GraphicsBackend::OpenGL);
    width_ = width;
    height_ = height;
    // The class is registered once for every stage of the run.
    static const bool registered = RegisterClass(WindowClass{className, QuietProc});
    HWND window = nullptr;
    if (registered)
        window = CreateWindow(className, className, false, width, height);
    if (!window) {
        error = "cannot open an off-screen window for the previews";
        return false;
    }
    window_ = window;
    renderDisplay.fullScreen = 0;
    renderDisplay.screenWidth = width;
    renderDisplay.screenHeight = height;
    if (!CreateRenderDevice(window, 0)) {
        error = "cannot create the renderer's device for the previews";
        return false;
    }
    renderView.clearColor = skyColour;
    SetFog(fogNear, fogFar, skyColour);
    return true;
}

PreviewStage::~PreviewStage()
{
    if (device)
        DestroyRenderDevice();
    if (window_)
        DestroyWindow(static_cast<HWND>(window_));
}

void PreviewStage::Frame(const CGObject& object, int first, int last)
{
    Bounds bounds;
    if (object.instance && object.instance->model) {
        const CModel& model = *object.instance->model;
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        // The step keeps the sampling to about 33 frames: 0 to 100 steps by 3, reaching 99, and
        // the call below adds frame 100 itself.
        for (int frame = first; frame <= last; frame += std::max(1, (last - first) / 32))
            AddNode(model, frame, identity, bounds);
        AddNode(model, last, identity, bounds);
    }
    if (bounds.Empty()) {
        // With nothing measured the stage keeps the nearest distance and centres the camera at
        // height 0.
        distance_ = minimumDistance;
        centreY_ = 0;
        return;
    }
    // A sphere about the vertical axis through the origin holds the model
    // at every turn of the turntable.
    float radius = 0;
    // Only the height is centred. The radius is measured in x and z from the vertical axis, which
    // is what the model turns about.
    centreY_ = (bounds.low.y + bounds.high.y) * 0.5f;
    for (float x : {bounds.low.x, bounds.high.x})
        for (float y : {bounds.low.y, bounds.high.y})
            for (float z : {bounds.low.z, bounds.high.z})
                radius = std::max(radius, std::sqrt(x * x + (y - centreY_) * (y - centreY_) + z * z));
    radius_ = std::max(radius, 1.0f);
    // The camera stays 2.6 radii away but never nearer than 140: radius 80 gives 208, radius 30
    // gives 140.
    distance_ = std::max(minimumDistance, radius_ * 2.6f);
}

bool PreviewStage::Draw(CGObject& object, float yaw, bool nodeTextures, Image& picture, std::string& error)
{
    object.SetPosition(0, 0, 0);
    object.SetYaw(yaw);
    renderView.cameraTarget = D3DXVECTOR3(0, centreY_, 0);
    // The eye sits on the -z side, raised by the elevation angle, looking at the model's centre
    // height.
    renderView.cameraEye = D3DXVECTOR3(0, centreY_ + distance_ * std::sin(elevation), -distance_ * std::cos(elevation));
    if (!BeginFrame()) {
        error = "the device refused to begin a preview frame";
        return false;
    }
    // The game's camera with a field of view narrowed to the model.
    D3DXMATRIX projection;
    // The field of view is twice asin(radius / distance), so the bounding sphere just fills the
    // picture. At 2.6 radii that is about 0.79 radians, and the ratio is capped at 0.95.
    const float view = 2.0f * std::asin(std::min(0.95f, radius_ / distance_));
    D3DXMatrixPerspectiveFovLH(&projection, view, static_cast<float>(width_) / static_cast<float>(height_), 20.0f,
                               5000.0f);
    device->SetTransform(D3DTS_PROJECTION, &projection);
    RestoreFog();
    device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    // Node textures bypass Submit and the opaque and blended passes, and draw the nodes directly
    // under the opaque states.
    if (nodeTextures) {
        SetOpaqueDrawStates();
        object.DrawModelNodeTextures();
    } else {
        object.Submit();
        DrawOpaqueObjects();
        DrawBlendedObjects();
    }
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    return Capture(picture, error);
}

bool PreviewStage::Capture(Image& picture, std::string& error)
{
    std::vector<DWORD> pixels;
    UINT width = 0, height = 0;
    // The back buffer is read before EndScene and PresentFrame, which run even when the read
    // fails.
    const bool read = ReadBackBuffer(device, &pixels, &width, &height) == D3D_OK;
    EndScene();
    PresentFrame();
    if (!read || width != UINT(width_) || height != UINT(height_)) {
        error = "cannot read the preview picture back";
        return false;
    }
    picture = Image(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const DWORD p = pixels[static_cast<std::size_t>(y * width_ + x)];
            // Only the low 24 bits of each pixel are kept, dropping alpha.
            picture.Set(x, y, Hex(p & 0xFFFFFF));
        }
    return true;
}
