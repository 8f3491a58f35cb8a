/*
 * Keeps one copy of the renderer's registration and answers from it. An unset device gives null,
 * an unset or empty start directory gives ".", and errors are dropped while no reporter is set.
 */
#include "resources/TextureHost.h"

namespace {

TextureHost textureHost;

} // namespace

void SetTextureHost(const TextureHost& host) { textureHost = host; }

// Read through the pointer at each call, so the device the renderer's variable holds now is
// returned.
IDirect3DDevice8* TextureDevice() { return textureHost.device ? *textureHost.device : nullptr; }

std::string TextureStartDirectory()
{
    return textureHost.startDirectory && *textureHost.startDirectory ? textureHost.startDirectory : ".";
}

void ReportTextureError(std::uint32_t code, const std::string& what)
{
    if (textureHost.reportError)
        textureHost.reportError(code, what.c_str());
}
