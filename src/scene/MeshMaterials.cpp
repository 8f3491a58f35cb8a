/*
 * Appends default materials to materialList and turns reals in 0..1 into packed colour bytes.
 */
#include "scene/MeshMaterials.h"

#include "resources/Material.h"

CGMaterial* AddMeshMaterial()
{
    materialList.push_back(std::make_unique<CGMaterial>());
    return materialList.back().get();
}

std::uint32_t ChannelByte(float value)
{
    const float scaled = value * 255.0f;
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return static_cast<std::uint32_t>(scaled);
}

// PackRgb(1, 0.5, 0) gives 0xFF7F00, since 0.5 × 255 = 127.5 becomes 0x7F.
std::uint32_t PackRgb(float r, float g, float b) { return ChannelByte(r) << 16 | ChannelByte(g) << 8 | ChannelByte(b); }
