#pragma once
// What the content tests look at: the data folder built once for the whole
// test program, its archives read with the game's CGFolderFile, and
// textures made from their entries by the game's own loader on a recording
// device, read back as ARGB texels.
#include "platform/graphics/Graphics.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The folder "floebound-data build" wrote, built on first use.
const std::filesystem::path& BuiltFolder();

// Entry name to bytes, every entry of the archive at `path`.
std::map<std::string, std::string> ReadArchive(const std::filesystem::path& path);
// The entries of one of the built folder's archives, read once.
const std::map<std::string, std::string>& TextureArchive();      // Textures/TEXTURES.ff
const std::map<std::string, std::string>& LevelTextureArchive(); // Textures/LV.ff
const std::map<std::string, std::string>& WaterArchive();        // Textures/WATER.ff
const std::map<std::string, std::string>& SoundArchive();        // Sound/SOUND.ff
const std::map<std::string, std::string>& ObjectArchive();       // OBX/OBX.ff

// A texture's top level as the game's loader made it.
struct Texels {
    D3DFORMAT format = D3DFMT_UNKNOWN;
    int width = 0, height = 0;
    int pitch = 0; // bytes per row of the locked level
    std::vector<DWORD> argb;

    DWORD At(int x, int y) const { return argb[static_cast<std::size_t>(y * width + x)]; }
    int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
    // Red, green, blue of a texel, 0..1.
    float Red(int x, int y) const { return static_cast<float>((At(x, y) >> 16) & 0xFF) / 255.0f; }
    float Green(int x, int y) const { return static_cast<float>((At(x, y) >> 8) & 0xFF) / 255.0f; }
    float Blue(int x, int y) const { return static_cast<float>(At(x, y) & 0xFF) / 255.0f; }
    float Luminance(int x, int y) const { return 0.3f * Red(x, y) + 0.59f * Green(x, y) + 0.11f * Blue(x, y); }
};

// Makes the texture with D3DXCreateTextureFromFileInMemory on a recording
// device and reads level 0 back. False (with the result code) when the
// loader refuses the bytes.
bool LoadTexels(const std::string& bytes, Texels& texels, HRESULT* result = nullptr);
// The texels of an entry of the texture or level-texture archive (the one
// the game reads it from); fails the calling test when it cannot be made.
const Texels& TexelsOf(const std::string& name);

// A texture area (u0, v0)-(u1, v1) as texel bounds: left and top included,
// right and bottom not.
struct TexelRect {
    int left, top, right, bottom;
};
TexelRect AreaTexels(const Texels& texels, float u0, float v0, float u1, float v1);
