/*
 * Holds the water's state: its level, its tint, fifty pictures and the plane made from the object
 * definition "WATER". Creating and restoring both go through RestoreWater, which releases whatever
 * exists before loading, so the plane and pictures are never kept twice. SetWaterLevel only moves
 * a plane that exists, and RestoreWater places each new plane at the stored level, so the order of
 * setting the level and restoring does not matter.
 */
#include "render/Water.h"
#include "render/BackgroundObjects.h"
#include "resources/Archives.h"
#include "resources/FolderFile.h"
#include "resources/Texture.h"
#include "scene/Object.h"

#include <string>

namespace {

constexpr const char* kFallbackPicture = ".\\Textures\\Water.bmp";
// The plane's fixed place in x and z: under the middle of the board.
constexpr float kWaterX = 384.0f;
constexpr float kWaterZ = 768.0f;

void LoadWaterTextures()
{
    CGFolderFile archive;
    archive.Open(waterArchivePath);
    for (int i = 0; i < WATER_PICTURE_COUNT; ++i) {
        auto texture = std::make_unique<CGTexture>();
        if (!texture->LoadFromArchive(archive, "water" + std::to_string(i) + ".png"))
            texture->LoadFromPath(kFallbackPicture);
        waterTextures[static_cast<std::size_t>(i)] = std::move(texture);
    }
}

} // namespace

std::unique_ptr<CGObject> waterObject;
float waterLevel = kStartWaterLevel;
D3DCOLOR waterColor = kStartWaterColor;
std::array<std::unique_ptr<CGTexture>, WATER_PICTURE_COUNT> waterTextures;

void CreateWater() { RestoreWater(); }

void DestroyWater()
{
    ReleaseWater();
    ClearBackgroundObjects();
}

void ResetWater()
{
    DestroyWater();
    // The level and colour are reset after the destroy, so the next CreateWater places the plane
    // at kStartWaterLevel.
    waterLevel = kStartWaterLevel;
    waterColor = kStartWaterColor;
}

void ReleaseWater()
{
    for (auto& texture : waterTextures)
        texture.reset();
    waterObject.reset();
}

void RestoreWater()
{
    ReleaseWater();
    LoadWaterTextures();
    waterObject = CreateObject("WATER");
    if (waterObject)
        waterObject->SetPosition(kWaterX, waterLevel, kWaterZ);
}

void SetWaterLevel(float y)
{
    waterLevel = y;
    if (waterObject)
        waterObject->SetPosition(kWaterX, waterLevel, kWaterZ);
}
