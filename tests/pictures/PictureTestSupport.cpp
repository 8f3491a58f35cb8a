/*
 * Builds test inputs for the picture tests on the recording device: textures written texel by
 * texel through one shared lock-and-fill helper, PNG and DDS files as byte strings, and a texture
 * archive written to disk and then opened. The fixture resets the render globals and the resource
 * state before it opens the render device, and tears them down in the reverse order.
 * LiveResourcesAtReset and TakeDraws read back what the recorder saw. TakeDraws clears the
 * recorder, so each call sees only the draws made since the previous one.
 */
#include "PictureTestSupport.h"

#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"
#include "resources/ResourceState.h"

#include <stb_image_write.h>

#include <cstring>
#include <fstream>

namespace {

// Makes a one-level managed texture and hands each row to fillRow. Rows start Pitch bytes apart,
// which can be more than the width times the texel size, so callers write only their own texel
// bytes. Returns null when creation gave no texture, after the failed expectation has been
// recorded.
std::unique_ptr<CGTexture> MakeTexture(int width, int height, D3DFORMAT format,
                                       const std::function<void(BYTE* row, int y)>& fillRow)
{
    IDirect3DTexture8* made = nullptr;
    EXPECT_EQ(device->CreateTexture(UINT(width), UINT(height), 1, 0, format, D3DPOOL_MANAGED, &made), D3D_OK);
    if (!made)
        return nullptr;
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(made->LockRect(0, &locked, nullptr, 0), D3D_OK);
    for (int y = 0; y < height; ++y)
        fillRow(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, y);
    made->UnlockRect(0);
    // The wrapper takes the raw texture pointer as it is; no reference is added here.
    auto texture = std::make_unique<CGTexture>();
    texture->texture = made;
    texture->width = width;
    texture->height = height;
    return texture;
}

} // namespace

void PictureTest::SetUp()
{
    ResetRenderGlobals();
    ResetResourceState();
    // Pictures are drawn between the frame's begin and end: the scene is begun.
    ASSERT_TRUE(renderDevice.Open());
}

void PictureTest::TearDown()
{
    ResetResourceState();
    renderDevice.Close();
    ResetRenderGlobals();
}

DWORD PictureTest::LiveResourcesAtReset()
{
    // Fixed 640 × 480 windowed parameters; only the recorded Reset call is read afterwards.
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = 640;
    p.BackBufferHeight = 480;
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    p.SwapEffect = D3DSWAPEFFECT_DISCARD;
    p.Windowed = 1;
    device->Reset(&p);
    const std::vector<RecordedCall> resets = Recorder().CallsOf(GraphicsCall::Reset);
    // With no Reset recorded the result is all ones, so a test that expects zero still fails
    // rather than passing by accident.
    return resets.empty() ? ~DWORD{0} : resets.back().args[2];
}

std::vector<RecordedDraw> PictureTest::TakeDraws()
{
    std::vector<RecordedDraw> draws = Recorder().Draws();
    Recorder().Clear();
    return draws;
}

std::unique_ptr<CGTexture> MakeAlphaTexture(int width, int height, const AlphaAt& alpha)
{
    return MakeTexture(width, height, D3DFMT_A4R4G4B4, [&](BYTE* row, int y) {
        for (int x = 0; x < width; ++x) {
            // Alpha goes in the top nibble and the other twelve bits are set, which makes the
            // colour white: alpha 9 gives 0x9FFF, and alpha 16 is masked down to 0.
            const auto texel = static_cast<std::uint16_t>((alpha(x, y) & 0xF) << 12 | 0x0FFF);
            std::memcpy(row + 2 * x, &texel, 2);
        }
    });
}

std::unique_ptr<CGTexture> MakeWideTexture(int width, int height)
{
    return MakeTexture(width, height, D3DFMT_A8R8G8B8,
                       [&](BYTE* row, int) { std::memset(row, 0xFF, std::size_t(width) * 4); });
}

std::vector<ScreenVertex> VerticesOf(const RecordedDraw& draw)
{
    // Any trailing bytes short of a whole vertex are dropped by the division; memcpy sidesteps the
    // alignment of the byte buffer.
    std::vector<ScreenVertex> vertices(draw.vertices.size() / sizeof(ScreenVertex));
    std::memcpy(vertices.data(), draw.vertices.data(), vertices.size() * sizeof(ScreenVertex));
    return vertices;
}

namespace {

void Put32(std::string& bytes, std::uint32_t value)
{
    // Little-endian: 300 becomes the bytes 0x2C, 0x01, 0, 0.
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

} // namespace

std::string PngPicture()
{
    const unsigned char rgb[4 * 4 * 3] = {};
    std::string png;
    // stb hands the encoded file over in pieces, and the callback appends each piece to the string
    // passed as context.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
        },
        &png, 4, 4, 3, rgb, 4 * 3);
    return png;
}

std::string A4R4G4B4Dds(int width, int height, const AlphaAt& alpha)
{
    std::string header(128, '\0');
    auto field = [&header](std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            header[offset + std::size_t(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
    };
    std::memcpy(header.data(), "DDS ", 4);
    field(4, 124);
    field(8, 0x1007); // caps, height, width, pixel format
    field(12, std::uint32_t(height));
    field(16, std::uint32_t(width));
    field(76, 32);
    field(80, 0x41); // RGB with alpha
    field(88, 16);
    field(92, 0x0F00);
    field(96, 0x00F0);
    field(100, 0x000F);
    field(104, 0xF000);
    field(108, 0x1000); // a plain texture
    std::string bytes = header;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each texel is written low byte first, so alpha 5 gives 0x5FFF, stored as 0xFF and
            // then 0x5F; the alpha nibble matches the 0xF000 mask written at offset 104.
            const std::uint16_t texel = std::uint16_t((alpha(x, y) & 0xF) << 12 | 0x0FFF);
            bytes += static_cast<char>(texel & 0xFF);
            bytes += static_cast<char>(texel >> 8);
        }
    return bytes;
}

bool OpenTextureArchive(const std::string& path, std::initializer_list<std::pair<std::string, std::string>> entries)
{
    std::string bytes;
    // Each entry is written as its name length, the name, its data length and the data, with both
    // lengths as 32-bit little-endian values.
    for (const auto& [name, data] : entries) {
        Put32(bytes, std::uint32_t(name.size()));
        bytes += name;
        Put32(bytes, std::uint32_t(data.size()));
        bytes += data;
    }
    // The temporary stream is flushed and closed at the end of this statement, before the archive
    // is opened.
    std::ofstream(path, std::ios::binary) << bytes;
    return textureArchive.Open(path);
}
