#pragma once
// Fixture for the picture tests: a recording device as the renderer's
// device on a 640 × 480 back buffer, textures made straight on it, and the
// vertices of recorded draws.
#include "platform/graphics/Graphics.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "render/pictures/ScreenVertex.h"
#include "resources/Texture.h"
#include "support/RecordingDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PictureTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GraphicsRecorder& Recorder() { return GetGraphicsRecorder(); }
    // Resets the device and returns how many default-pool resources were
    // still alive, which a reset needs to be none.
    DWORD LiveResourcesAtReset();
    // The draws recorded since the last call.
    std::vector<RecordedDraw> TakeDraws();

    RecordingRenderDevice renderDevice;
};

// The alpha (0..15) of each texel of a test texture.
using AlphaAt = std::function<int(int x, int y)>;

// A w × h A4R4G4B4 texture made on the renderer's device with white texels
// of the given alphas, wrapped as a CGTexture.
std::unique_ptr<CGTexture> MakeAlphaTexture(int width, int height, const AlphaAt& alpha);
// A texture of another format (4 bytes per texel), for the hit-mask check.
std::unique_ptr<CGTexture> MakeWideTexture(int width, int height);

// The bytes of a small PNG picture (4 × 4, black, no alpha).
std::string PngPicture();
// The bytes of a DDS picture of A4R4G4B4 texels, white with these alphas.
std::string A4R4G4B4Dds(int width, int height, const AlphaAt& alpha);
// Writes an archive of these (name, bytes) entries to `path` and opens it as
// textureArchive.
bool OpenTextureArchive(const std::string& path, std::initializer_list<std::pair<std::string, std::string>> entries);

// The vertices a recorded draw read.
std::vector<ScreenVertex> VerticesOf(const RecordedDraw& draw);
