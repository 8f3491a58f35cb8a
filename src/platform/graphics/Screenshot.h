#pragma once
// The back buffer saved as a picture: the game's F12 screenshots.
#include "platform/graphics/Interfaces.h"

#include <string>

// Writes the back buffer as drawn so far (call before presenting) to `path`
// as an opaque PNG. False when it cannot be read back or written.
bool SaveBackBufferPng(IDirect3DDevice8* device, const std::string& path);
