/*
 * Opens and closes each drawn frame. BeginFrame advances the frame clock, empties the per-frame
 * draw lists, begins and clears the scene, then sets depth, culling, camera and one light;
 * EndScene and PresentFrame end and show it. A lost device seen at present is only flagged for the
 * device layer.
 */
#include "platform/Clock.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"

namespace {

// frameTime is the tick difference since the last frame; once a full second has passed since the
// window began, its frame count becomes framesPerSecond and counting restarts.
void AdvanceFrameClock()
{
    const std::uint64_t now = timeGetTime();
    frameClock.frameTime = static_cast<std::int64_t>(now - frameClock.lastFrameTick);
    frameClock.lastFrameTick = now;
    ++frameClock.frameNumber;
    ++frameClock.frameWindowCount;
    if (now - frameClock.frameWindowStart >= 1000) {
        frameClock.frameWindowStart = now;
        frameClock.framesPerSecond = frameClock.frameWindowCount;
        frameClock.frameWindowCount = 0;
    }
}

void SetCamera()
{
    D3DXVECTOR3 up(0.0f, 1.0f, 0.0f);
    D3DXMatrixLookAtLH(&viewMatrix, &renderView.cameraEye, &renderView.cameraTarget, &up);
    device->SetTransform(D3DTS_VIEW, &viewMatrix);
    const float aspect = static_cast<float>(renderDisplay.screenWidth) / static_cast<float>(renderDisplay.screenHeight);
    // Near plane at 20 and far plane at 5000 units; the aspect comes from the back buffer size.
    D3DXMatrixPerspectiveFovLH(&projectionMatrix, 0.8975979f, aspect, 20.0f, 5000.0f);
    device->SetTransform(D3DTS_PROJECTION, &projectionMatrix);
}

// One white directional light shining down and away from the camera.
void SetLight()
{
    constexpr int brightness = 255;
    // Ambient is two thirds of full brightness, 170, packed into each of the red, green and blue
    // bytes.
    constexpr DWORD ambient = brightness * 2 / 3;
    device->SetRenderState(D3DRS_SPECULARENABLE, FALSE);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetRenderState(D3DRS_AMBIENT, ambient << 16 | ambient << 8 | ambient);
    device->SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);

    D3DLIGHT8 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    // The light's diffuse is 255/256 of full white.
    const float diffuse = brightness / 256.0f;
    light.Diffuse = {diffuse, diffuse, diffuse, 0.0f};
    light.Specular = {0.8f, 0.8f, 0.8f, 0.0f};
    light.Ambient = {0.5f, 0.5f, 0.5f, 0.0f};
    D3DXVECTOR3 direction(0.0f, -1.0f, 1.0f);
    D3DXVec3Normalize(&direction, &direction);
    light.Direction = direction;
    device->SetLight(0, &light);
    device->LightEnable(0, TRUE);
}

} // namespace

bool BeginFrame()
{
    AdvanceFrameClock();
    ClearFrameLists();
    if (FAILED(device->BeginScene()))
        return false;
    if (FAILED(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, renderView.clearColor, 1.0f, 0))) {
        // The frame is skipped, but the scene must not stay open for the next.
        device->EndScene();
        return false;
    }
    // Set every frame, overriding the clockwise culling and w-buffer that SetDefaultState leaves.
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    SetCamera();
    SetLight();
    return true;
}

bool EndScene() { return SUCCEEDED(device->EndScene()); }

bool PresentFrame()
{
    // The mouse movement flag is reset each frame before presenting.
    windowInput.mouseMoved = 0;
    const HRESULT result = device->Present(nullptr, nullptr, nullptr, nullptr);
    if (result == D3DERR_DEVICELOST)
        renderDisplay.renderStatus |= RS_DEVICE_LOST;
    return SUCCEEDED(result);
}
