// Picture files made into textures through the graphics layer, as a
// loose file would be: DDS, PNG, JPEG and BMP, told apart by their bytes.
#include "FuzzDevice.h"
#include "FuzzSupport.h"
#include "QuietGame.h"
#include "gfx/RenderDevice.h"
#include "resources/Texture.h"
#include "resources/TextureHost.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietGame();
    OpenFuzzDevice();
    SetTextureHost({&device, ScratchFolder().c_str(), &ReportRenderError});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CGTexture texture;
    texture.LoadFromPath(WriteScratchFile(TEXTURE_FILE_NAME, data, size));
    texture.ReleaseTexture();
    renderDisplay.renderStatus = 0;
    ForgetRecordedCalls();
    return 0;
}
