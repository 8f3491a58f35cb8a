#pragma once
// What textures take from the renderer, which sits above this library: the
// device they are made on, the folder the loose texture files are under, and
// where a fatal graphics error goes. The renderer registers these once;
// until it has, no texture can be made and loose files are looked for under
// the working folder.
#include "platform/graphics/Interfaces.h"

#include <cstdint>
#include <string>

struct TextureHost {
    IDirect3DDevice8* const* device = nullptr; // the renderer's device variable
    const char* startDirectory = nullptr;      // loose files are "%s/Textures/%s"
    // Stores the code and what failed, ends the game after the frame.
    void (*reportError)(std::uint32_t code, const char* what) = nullptr;
};
void SetTextureHost(const TextureHost& host);

IDirect3DDevice8* TextureDevice();
std::string TextureStartDirectory();
void ReportTextureError(std::uint32_t code, const std::string& what);
