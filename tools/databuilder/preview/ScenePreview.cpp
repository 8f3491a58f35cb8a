/*
 * Renders one preview picture per scene style through the game's own renderer and saves each as a
 * PNG. WriteScenePreviews opens an offscreen stage and connects effects and water once. It then
 * draws the first board of each style, one at a time. For each board, DrawScene loads its scene
 * file, sets water, fog and the play camera, draws the passes in play order and captures the
 * frame. The shared scene objects, effects and water are torn down after the loop.
 */
#include "tools/databuilder/preview/ScenePreview.h"

#include "tools/databuilder/encode/PictureWriters.h"
#include "tools/databuilder/preview/PreviewStage.h"
#include "tools/databuilder/scenery/SceneStyles.h"

#include "game/BoardLoader.h"
#include "platform/Files.h"
#include "render/BackgroundObjects.h"
#include "render/DrawPasses.h"
#include "render/Water.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "render/particles/EffectPrototypes.h"
#include "render/particles/FreeEffects.h"

namespace fs = std::filesystem;

namespace {

constexpr int width = 800, height = 600;

// The camera of play with the hero on the fourth row, half way across.
void PlayCamera()
{
    const float heroX = 352, heroZ = 192;
    // The eye stands 350 units behind and 180 above the hero, looking down past the board to a
    // point 960 ahead.
    renderView.cameraEye = D3DXVECTOR3(heroX, 180, heroZ - 350);
    renderView.cameraTarget = D3DXVECTOR3(352, -300, heroZ + 960);
}

bool DrawScene(PreviewStage& stage, int board, Image& picture, std::string& error)
{
    const SceneLook& look = SceneStyleLook(BoardSceneStyle(board));
    LoadBackgroundScene(("Board/" + std::to_string(board) + ".bm").c_str());
    SetWaterLevel(-9.0f);
    waterColor = look.waterArgb;
    // The frame is cleared to the fog colour, fully opaque, so pixels nothing covers match the
    // hazed horizon.
    renderView.clearColor = 0xFF000000 | look.fogRgb;
    SetFog(look.fogStart, look.fogEnd, look.fogRgb);
    PlayCamera();
    if (!BeginFrame()) {
        error = "the device refused to begin a scene frame";
        return false;
    }
    // As the play frame draws: the world under fog, then the effects.
    QueueBackgroundObjects();
    // Fog is on only for the world, water and blended objects; the effects drawn after it stay
    // unfogged.
    device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    DrawOpaqueObjects();
    DrawWater();
    DrawBlendedObjects();
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    DrawDynamicObjects();
    return stage.Capture(picture, error);
}

} // namespace

bool WriteScenePreviews(const std::string& dataFolder, const std::string& outFolder, std::string& error)
{
    std::error_code ec;
    fs::create_directories(outFolder, ec);
    // The path is resolved before EnterDataFolder is called, so a relative outFolder counts from
    // the folder current on entry. A failed create only shows up later as a failed write.
    const fs::path out = fs::absolute(outFolder, ec);
    WorkingFolder working;
    if (!EnterDataFolder(dataFolder, error))
        return false;
    PreviewStage stage;
    if (!stage.Open(width, height, error))
        return false;
    ConnectParticleEffects();
    CreateWater();
    bool ok = true;
    for (int style = 0; style < SCENE_STYLES && ok; ++style) {
        // This picks the first board of each style: 36 / 6 = 6 boards per style, so style 2 gives
        // board 13.
        const int board = style * (kScenesPerDifficulty / SCENE_STYLES) + 1;
        Image picture(width, height);
        ok = DrawScene(stage, board, picture, error);
        const std::string bytes = ok ? EncodePng(picture, false) : std::string();
        const fs::path path = out / ("SCENE_" + std::to_string(board) + ".png");
        if (ok && !WriteFileAtomically(path.string(), bytes.data(), bytes.size())) {
            error = "cannot write " + path.string();
            ok = false;
        }
    }
    // This runs after success and after a failed scene alike; the loop stops at the first failure.
    ClearBackgroundObjects();
    DeleteFreeDynamics();
    DestroyWater();
    return ok;
}
