#pragma once
// CGMaterial: the three colours (0x00RRGGBB) a model instance turns into a
// device material. The mesh readers make them; materialList owns them all.
#include <cstdint>
#include <memory>
#include <vector>

class CGMaterial {
public:
    virtual ~CGMaterial() = default;

    std::uint32_t diffuse = 0x808080;
    std::uint32_t ambient = 0x808080;
    std::uint32_t specular = 0x808080;
};

extern std::vector<std::unique_ptr<CGMaterial>> materialList;

// Deletes every material, last to first (renderer shutdown).
void DeleteAllMaterials();
