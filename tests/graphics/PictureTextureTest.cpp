// Textures made from picture files: formats, sizes and levels from the
// file, a full mip chain, DXT blocks decoded, and clean failures on bytes
// that are no picture.
#include "GraphicsTestSupport.h"
#include "TestPictures.h"
#include "platform/graphics/PictureDecoder.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Builds on the recording-device fixture, so device is ready and Recorder() can count the calls a
// load makes.
class PictureTextureTest : public RecordingDeviceTest {
protected:
    // Creates from an exactly sized heap copy, so that a read past the end
    // is caught by the address sanitizer.
    HRESULT Create(const Bytes& file, IDirect3DTexture8** texture)
    {
        auto copy = std::make_unique<std::uint8_t[]>(file.size());
        // An empty file skips the copy, since data() of an empty vector may be null; size 0 is
        // still passed on to the loader.
        if (!file.empty())
            std::memcpy(copy.get(), file.data(), file.size());
        return D3DXCreateTextureFromFileInMemory(device, copy.get(), UINT(file.size()), texture);
    }

    // The texels of a level as locked, row by row without padding.
    Bytes LockedLevel(IDirect3DTexture8* texture, UINT level, int* pitch)
    {
        D3DSURFACE_DESC desc{};
        EXPECT_EQ(texture->GetLevelDesc(level, &desc), D3D_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->LockRect(level, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        *pitch = locked.Pitch;
        const auto* bits = static_cast<const std::uint8_t*>(locked.pBits);
        // Takes Pitch * Height bytes from pBits, so the length follows the pitch the lock reports.
        // For a 4-wide DXT level that pitch is 16, so the bytes are decoded 4-byte texels.
        Bytes out(bits, bits + std::size_t(locked.Pitch) * desc.Height);
        // Unlocked before returning, so the same level can be locked again by the next helper
        // call.
        EXPECT_EQ(texture->UnlockRect(level), D3D_OK);
        return out;
    }

    // Locks all of level 0 on every call and reads 4 bytes at y * pitch + x * 4, so it suits only
    // levels that lock as 32-bit texels.
    DWORD LockedTexel(IDirect3DTexture8* texture, UINT x, UINT y)
    {
        int pitch = 0;
        const Bytes level = LockedLevel(texture, 0, &pitch);
        DWORD texel = 0;
        std::memcpy(&texel, level.data() + y * pitch + x * 4, 4);
        return texel;
    }
};

// Byte i is start + 7i, wrapped to 8 bits; start 3 gives 3, 10, 17 and so on. Neighbouring bytes
// differ, so a byte in the wrong place shows.
Bytes Sequence(std::size_t size, std::uint8_t start)
{
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = std::uint8_t(start + i * 7);
    return b;
}

// Each texel is written low byte first, so 0xFF123456 becomes 56 34 12 FF.
Bytes Argb(std::initializer_list<DWORD> texels)
{
    Bytes b;
    for (DWORD t : texels)
        for (int i = 0; i < 4; ++i)
            b.push_back(std::uint8_t(t >> (8 * i)));
    return b;
}

struct UncompressedCase {
    D3DFORMAT format;
    UINT bytesPerTexel;
};

} // namespace

TEST_F(PictureTextureTest, UncompressedDdsKeepsItsFormatBytesAndPitch)
{
    // Three 2-byte and two 4-byte formats, all of which must load in their own format rather than
    // be converted.
    const UncompressedCase cases[] = {
        {D3DFMT_A8R8G8B8, 4}, {D3DFMT_X8R8G8B8, 4}, {D3DFMT_A4R4G4B4, 2}, {D3DFMT_R5G6B5, 2}, {D3DFMT_A1R5G5B5, 2}};
    for (const UncompressedCase& c : cases) {
        SCOPED_TRACE(c.format);
        // 4x2 texels of the format's size: 16 bytes for the 2-byte formats and 32 for the 4-byte
        // ones.
        const Bytes level0 = Sequence(4 * 2 * c.bytesPerTexel, 3);
        Held<IDirect3DTexture8> texture;
        // The file supplies only level 0, so the loader makes the smaller levels itself.
        ASSERT_EQ(Create(MakeDds(c.format, 4, 2, 0, {level0}), &texture), D3D_OK);
        D3DSURFACE_DESC desc{};
        ASSERT_EQ(texture->GetLevelDesc(0, &desc), D3D_OK);
        EXPECT_EQ(desc.Format, c.format);
        EXPECT_EQ(desc.Width, 4u);
        EXPECT_EQ(desc.Height, 2u);
        EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
        EXPECT_EQ(texture->GetLevelCount(), 3u); // 4x2, 2x1, 1x1
        int pitch = 0;
        EXPECT_EQ(LockedLevel(texture, 0, &pitch), level0);
        // The pitch must be exactly 4 texels times bytes per texel, 8 or 16, with no row padding,
        // which is why level0 can be compared whole.
        EXPECT_EQ(pitch, int(4 * c.bytesPerTexel));
    }
}

TEST_F(PictureTextureTest, A4R4G4B4LocksAsTwoByteTexelsWithAlphaOnTop)
{
    // Texel 0 opaque white, texel 1 transparent white, texel 2 half red.
    const Bytes level0 = {0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0x8F, 0x00, 0x00};
    Held<IDirect3DTexture8> texture;
    ASSERT_EQ(Create(MakeDds(D3DFMT_A4R4G4B4, 4, 1, 1, {level0}), &texture), D3D_OK);
    int pitch = 0;
    const Bytes locked = LockedLevel(texture, 0, &pitch);
    // Width 4 at two bytes per texel gives pitch 8, so texel n's high byte is at index 2n + 1.
    ASSERT_EQ(pitch / 4, 2);
    EXPECT_EQ(locked[1] >> 4, 0xF); // alpha of texel 0 in the high byte's top bits
    EXPECT_EQ(locked[3] >> 4, 0x0);
    EXPECT_EQ(locked[5] >> 4, 0x8);
}

TEST_F(PictureTextureTest, MipLevelsComeFromTheFileOrAreAveraged)
{
    // 2x2 with a level the file carries: kept as it is.
    const Bytes carried = Argb({0xFF123456});
    Held<IDirect3DTexture8> withMips;
    ASSERT_EQ(Create(MakeDds(D3DFMT_A8R8G8B8, 2, 2, 2,
                             {Argb({0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}), carried}),
                     &withMips),
              D3D_OK);
    int pitch = 0;
    // The level the file carries comes back byte for byte, not averaged from level 0.
    EXPECT_EQ(LockedLevel(withMips, 1, &pitch), carried);

    // Without it the level is the average of the four texels.
    Held<IDirect3DTexture8> averaged;
    ASSERT_EQ(Create(MakeDds(D3DFMT_A8R8G8B8, 2, 2, 0, {Argb({0xFF000000, 0xFFFF0000, 0xFF00FF00, 0x000000FF})}),
                     &averaged),
              D3D_OK);
    // A 2x2 top level gives a chain of two levels, 2x2 and 1x1.
    ASSERT_EQ(averaged->GetLevelCount(), 2u);
    EXPECT_EQ(LockedLevel(averaged, 1, &pitch), Argb({0xBF404040})); // 765/4 alpha, 255/4 each colour, rounded
}

TEST_F(PictureTextureTest, OddSizesGetTheWholeChain)
{
    Held<IDirect3DTexture8> texture;
    ASSERT_EQ(Create(MakeDds(D3DFMT_X8R8G8B8, 5, 3, 0, {Bytes(5 * 3 * 4, 0x80)}), &texture), D3D_OK);
    ASSERT_EQ(texture->GetLevelCount(), 3u); // 5x3, 2x1, 1x1
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(texture->GetLevelDesc(2, &desc), D3D_OK);
    EXPECT_EQ(desc.Width, 1u);
    EXPECT_EQ(desc.Height, 1u);
    // A level past the end of the chain is an invalid call, not clamped to the last level.
    EXPECT_EQ(texture->GetLevelDesc(3, &desc), D3DERR_INVALIDCALL);
}

namespace {

// A 4x4 block whose first four texels use colour indices 0, 1, 2, 3.
Bytes ColourBlock(std::uint16_t c0, std::uint16_t c1)
{
    // The endpoints are stored low byte first, followed by four index bytes.
    return {std::uint8_t(c0), std::uint8_t(c0 >> 8), std::uint8_t(c1), std::uint8_t(c1 >> 8), 0xE4, 0, 0, 0};
}

struct DxtCase {
    const char* name;
    D3DFORMAT format;
    Bytes block;
    DWORD texels[4];
};

} // namespace

TEST_F(PictureTextureTest, DxtBlocksLockDecodedAsArgb)
{
    // Red and blue are pure 5:6:5 colours.
    const std::uint16_t red = 0xF800, blue = 0x001F;
    Bytes dxt3 = {0x08, 0xF0, 0, 0, 0, 0, 0, 0}; // alphas 8, 0, 0, 15
    Bytes dxt5 = {255, 0, 0x88, 0, 0, 0, 0, 0};  // indices 0, 1, 2, 0
    const Bytes opaqueColours = ColourBlock(red, blue);
    dxt3.insert(dxt3.end(), opaqueColours.begin(), opaqueColours.end());
    dxt5.insert(dxt5.end(), opaqueColours.begin(), opaqueColours.end());
    // In DXT1, when c0 > c1 there are four colours, with thirds between the ends; 2/3 red + 1/3
    // blue gives 0xAA0055. With c0 ≤ c1 there are three colours, the midpoint 0x7F007F, and index
    // 3 is clear. DXT3's 4-bit alphas expand by 17, so 8 becomes 0x88. In DXT5, index 2 with ends
    // 255 and 0 is 6/7 * 255 = 218, which is 0xDA.
    const DxtCase cases[] = {
        {"DXT1 four colours", D3DFMT_DXT1, ColourBlock(red, blue), {0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA}},
        {"DXT1 three colours and clear",
         D3DFMT_DXT1,
         ColourBlock(blue, red),
         {0xFF0000FF, 0xFFFF0000, 0xFF7F007F, 0x00000000}},
        {"DXT3 explicit alpha", D3DFMT_DXT3, dxt3, {0x88FF0000, 0x000000FF, 0x00AA0055, 0xFF5500AA}},
        {"DXT5 interpolated alpha", D3DFMT_DXT5, dxt5, {0xFFFF0000, 0x000000FF, 0xDAAA0055, 0xFF5500AA}},
    };
    for (const DxtCase& c : cases) {
        SCOPED_TRACE(c.name);
        Held<IDirect3DTexture8> texture;
        ASSERT_EQ(Create(MakeDds(c.format, 4, 4, 1, {c.block}), &texture), D3D_OK);
        D3DSURFACE_DESC desc{};
        texture->GetLevelDesc(0, &desc);
        EXPECT_EQ(desc.Format, c.format);
        int pitch = 0;
        LockedLevel(texture, 0, &pitch);
        // The result is used only for its pitch. 16 for a 4-wide level means the lock hands out
        // decoded 4-byte texels, not compressed block rows.
        EXPECT_EQ(pitch, 16);
        for (UINT x = 0; x < 4; ++x)
            EXPECT_EQ(LockedTexel(texture, x, 0), c.texels[x]) << "texel " << x;
    }
}

// Levels the loader makes for a DXT1 file keep its clear texels clear.
TEST_F(PictureTextureTest, MadeDxt1LevelsKeepClearTexels)
{
    // 8x8: the left two blocks all clear (three-colour mode, index 3), the
    // right two opaque red.
    const Bytes clear = {0x00, 0x00, 0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF};
    const Bytes red = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00};
    Bytes level0;
    // In an 8x8 picture the blocks run two to a row, so the order clear, red, clear, red puts
    // clear on the left and red on the right.
    for (const Bytes* block : {&clear, &red, &clear, &red})
        level0.insert(level0.end(), block->begin(), block->end());
    Held<IDirect3DTexture8> texture;
    ASSERT_EQ(Create(MakeDds(D3DFMT_DXT1, 8, 8, 1, {level0}), &texture), D3D_OK);
    // 8x8 gives the chain 8, 4, 2 and 1, four levels.
    ASSERT_EQ(texture->GetLevelCount(), 4u);
    // Levels 1 and 2 (4x4 and 2x2) keep the halves apart along block-aligned edges; the 1x1 level,
    // where both sides mix, is not checked.
    for (UINT level = 1; level < 3; ++level) {
        SCOPED_TRACE(level);
        const UINT width = 8u >> level;
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(texture->LockRect(level, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        for (UINT y = 0; y < width; ++y)
            for (UINT x = 0; x < width; ++x) {
                // Pitch is in bytes, so it is divided by 4 to index DWORDs.
                const DWORD texel = static_cast<const DWORD*>(locked.pBits)[y * UINT(locked.Pitch) / 4 + x];
                // The left side must be exactly 0, not merely alpha 0, and the right side exactly
                // opaque red. Each texel made here averages texels from one side only.
                EXPECT_EQ(texel, x < width / 2 ? 0x00000000u : 0xFFFF0000u) << x << "," << y;
            }
        ASSERT_EQ(texture->UnlockRect(level), D3D_OK);
    }
}

TEST_F(PictureTextureTest, WritingIntoALockedDxtLevelKeepsTheWrite)
{
    Held<IDirect3DTexture8> texture;
    // 16 zero bytes are one DXT5 block covering 4x4 texels.
    ASSERT_EQ(Create(MakeDds(D3DFMT_DXT5, 4, 4, 1, {Bytes(16, 0)}), &texture), D3D_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // The writes assume 16 decoded 4-byte texels at pitch 16, as the DXT test above checks.
    for (int i = 0; i < 16; ++i)
        static_cast<DWORD*>(locked.pBits)[i] = 0x8000FF00;
    ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    // Texel (2,3), in the last row, must come back as written, with its half alpha and green
    // unchanged.
    EXPECT_EQ(LockedTexel(texture, 2, 3), 0x8000FF00u);
}

TEST_F(PictureTextureTest, PngJpegAndBmpBecomeArgbWithOrWithoutAlpha)
{
    // 2x1: a half-transparent orange and an opaque teal.
    const std::vector<std::uint8_t> rgba = {255, 128, 0, 128, 0, 128, 128, 255};
    struct Case {
        const char* name;
        Bytes file;
        D3DFORMAT format;
        DWORD first;
        DWORD second;
        int tolerance;
    };
    // With alpha a file keeps A8R8G8B8; without it the result is X8R8G8B8 whose alpha reads as FF.
    // JPEG is lossy, so its colour gets tolerance 3.
    const Case cases[] = {
        {"PNG with alpha", EncodePng(rgba, 2, 1, 4), D3DFMT_A8R8G8B8, 0x80FF8000, 0xFF008080, 0},
        {"PNG without alpha", EncodePng(rgba, 2, 1, 3), D3DFMT_X8R8G8B8, 0xFFFF8000, 0xFF008080, 0},
        {"grey PNG", EncodePng({90, 0, 0, 0, 200, 0, 0, 0}, 2, 1, 1), D3DFMT_X8R8G8B8, 0xFF5A5A5A, 0xFFC8C8C8, 0},
        {"BMP", EncodeBmp(rgba, 2, 1), D3DFMT_X8R8G8B8, 0xFFFF8000, 0xFF008080, 0},
        {"32-bit BMP", EncodeBmp32(rgba, 2, 1), D3DFMT_A8R8G8B8, 0x80FF8000, 0xFF008080, 0},
        {"JPEG", EncodeJpeg(std::vector<std::uint8_t>(64 * 4, 200), 8, 8), D3DFMT_X8R8G8B8, 0xFFC8C8C8, 0xFFC8C8C8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Held<IDirect3DTexture8> texture;
        ASSERT_EQ(Create(c.file, &texture), D3D_OK);
        D3DSURFACE_DESC desc{};
        texture->GetLevelDesc(0, &desc);
        EXPECT_EQ(desc.Format, c.format);
        for (UINT x = 0; x < 2; ++x) {
            const DWORD expected = x == 0 ? c.first : c.second;
            const DWORD texel = LockedTexel(texture, x, 0);
            // Alpha is compared exactly here, because ColourNear looks only at red, green and
            // blue.
            EXPECT_EQ(texel >> 24, expected >> 24) << "texel " << x;
            EXPECT_TRUE(ColourNear(texel, expected, c.tolerance)) << "texel " << x;
        }
    }
}

TEST_F(PictureTextureTest, TopDownBmpKeepsItsRowOrder)
{
    // Rows red then blue, stored top row first (negative height).
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    Bytes bottomUp = EncodeBmp32(rgba, 1, 2);
    Bytes topDown = WithBmpSize(bottomUp, 1, -2);
    // Swaps the two 4-byte pixel rows that follow byte 54. Together with the negative height this
    // reverses the stored order, and the picture must still read the same.
    std::swap_ranges(topDown.begin() + 54, topDown.begin() + 58, topDown.begin() + 58);
    for (const Bytes* file : {&bottomUp, &topDown}) {
        Held<IDirect3DTexture8> texture;
        ASSERT_EQ(Create(*file, &texture), D3D_OK);
        // Row 0 must be red for both files, so the sign of the height decides the row order.
        EXPECT_EQ(LockedTexel(texture, 0, 0), 0xFFFF0000u);
        EXPECT_EQ(LockedTexel(texture, 0, 1), 0xFF0000FFu);
    }
}

TEST_F(PictureTextureTest, BytesThatAreNoPictureFailCleanly)
{
    const Bytes png = EncodePng(std::vector<std::uint8_t>(16 * 16 * 4, 90), 16, 16);
    const Bytes jpeg = EncodeJpeg(std::vector<std::uint8_t>(16 * 16 * 4, 90), 16, 16);
    const Bytes bmp = EncodeBmp32(std::vector<std::uint8_t>(4 * 4 * 4, 90), 4, 4);
    Bytes hugePng = png; // width in the header raised to 100000
    hugePng[16] = 0x00, hugePng[17] = 0x01, hugePng[18] = 0x86, hugePng[19] = 0xA0;
    Bytes cube = MakeDds(D3DFMT_X8R8G8B8, 2, 2, 0, {Bytes(16, 1)});
    cube[112] = 0x00, cube[113] = 0x02;
    Bytes strangeMasks = MakeDds(D3DFMT_X8R8G8B8, 2, 2, 0, {Bytes(16, 1)});
    strangeMasks[92] = 0x0F;
    Bytes headerOnly = MakeDds(D3DFMT_A8R8G8B8, 2, 2, 0, {});
    headerOnly.resize(100);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Several cases miss a valid size by little: 63 bytes where a 4x4 32-bit level needs 4 * 4 * 4
    // = 64, and a level count of 2 with only one level given.
    const Case cases[] = {
        {"one byte", {0x42}},
        {"noise", Sequence(300, 11)},
        {"half a PNG", Bytes(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2))},
        {"PNG claiming 100000 wide", hugePng},
        {"JPEG Huffman table of more than 256 codes", {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0xA2, 0x00, 0xFF, 0xD9}},
        {"JPEG cut after its header", Bytes(jpeg.begin(), jpeg.begin() + 20)},
        {"BMP header cut short", Bytes(bmp.begin(), bmp.begin() + 20)},
        {"BMP pixels cut short", Bytes(bmp.begin(), bmp.end() - 10)},
        {"BMP of width 0", WithBmpSize(bmp, 0, 4)},
        {"DDS header cut short", headerOnly},
        {"DDS level cut short", MakeDds(D3DFMT_A8R8G8B8, 4, 4, 0, {Bytes(63, 0)})},
        {"DDS mip level missing", MakeDds(D3DFMT_A8R8G8B8, 2, 2, 2, {Bytes(16, 0)})},
        {"DDS of width 0", MakeDds(D3DFMT_A8R8G8B8, 0, 2, 0, {Bytes(16, 0)})},
        {"DDS 100000 square", MakeDds(D3DFMT_DXT1, 100000, 100000, 0, {Bytes(64, 0)})},
        {"DDS unknown code", MakeDds(D3DFORMAT(MakeFourCC('A', 'T', 'I', '2')), 4, 4, 0, {Bytes(16, 0)})},
        {"DDS cube map", cube},
        {"DDS unknown masks", strangeMasks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The out-pointer is preset to a non-null value, so the test can see that a failure writes
        // null into it.
        IDirect3DTexture8* texture = reinterpret_cast<IDirect3DTexture8*>(0x1);
        EXPECT_EQ(Create(c.bytes, &texture), D3DXERR_INVALIDDATA);
        EXPECT_EQ(texture, nullptr);
    }
    // No case may reach texture creation; each must fail before the device is asked for a texture.
    EXPECT_EQ(Recorder().Count(GraphicsCall::CreateTexture), 0u);
}

// Kinds the game does not ship are refused by their first bytes, before any
// decoder runs; each input once reached a fault in a general-purpose decoder.
TEST_F(PictureTextureTest, OnlyTheKindsTheGameShipsAreRead)
{
    Bytes rleTarga = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0F, 0x0F, 0x0F, 0x0F, 24, 0}; // 3855 square
    rleTarga.resize(34, 0xFF);
    const std::string pnm = "P64 2\n552\n"; // sixteen bits a channel, cut short
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"PNM", Bytes(pnm.begin(), pnm.end())},
        {"run-length TGA", rleTarga},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B}},
        {"BM alone", {'B', 'M'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refused with invalid data, the same result as a damaged file of a shipped kind.
        IDirect3DTexture8* texture = nullptr;
        EXPECT_EQ(Create(c.bytes, &texture), D3DXERR_INVALIDDATA);
        EXPECT_EQ(texture, nullptr);
    }
}

// A header's size is checked against the memory budget before anything is
// decoded or allocated, also for sides within the 8192 limit.
TEST_F(PictureTextureTest, PicturesOverTheMemoryBudgetAreRefused)
{
    const Bytes png = EncodePng(std::vector<std::uint8_t>(4 * 4 * 4, 90), 4, 4);
    const Bytes jpeg = EncodeJpeg(std::vector<std::uint8_t>(8 * 8 * 4, 90), 8, 8);
    const Bytes bmp = EncodeBmp32(std::vector<std::uint8_t>(4 * 4 * 4, 90), 4, 4);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The byte counts at 4 bytes a texel: 4097² * 4 = 67,141,636, over 64 MiB = 67,108,864; 8000 *
    // 4000 * 4 = 128,000,000, although both sides are under 8192; 5000² * 4 = 100,000,000. The
    // top-down BMP must be judged by the size of its negative height. The DDS carries all 1025 *
    // 1025 blocks, so only its size, 4100² * 4 = 67,240,000, can fail it.
    const Case cases[] = {
        {"PNG 4097 square", WithPngSize(png, 4097, 4097)},
        {"JPEG 8000 x 4000", WithJpegSize(jpeg, 8000, 4000)},
        {"BMP 5000 square", WithBmpSize(bmp, 5000, 5000)},
        {"top-down BMP 5000 square", WithBmpSize(bmp, 5000, -5000)},
        {"DDS 4100 square", MakeDds(D3DFMT_DXT1, 4100, 4100, 1, {Bytes(1025 * 1025 * 8, 0)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IDirect3DTexture8* texture = nullptr;
        EXPECT_EQ(Create(c.bytes, &texture), D3DXERR_INVALIDDATA);
    }
    // The limit itself: 64 MiB of 32-bit texels, and no side over 8192.
    EXPECT_TRUE(PictureFits(4096, 4096));
    // 8192 * 2048 * 4 and 4096² * 4 are both exactly 67,108,864, so the budget includes its limit.
    // 4097 * 4096 is 16,384 bytes over, 8193 * 1 is small but its side is too long, and a zero
    // side is refused.
    EXPECT_TRUE(PictureFits(8192, 2048));
    EXPECT_FALSE(PictureFits(4097, 4096));
    EXPECT_FALSE(PictureFits(8193, 1));
    EXPECT_FALSE(PictureFits(0, 1));
}

TEST_F(PictureTextureTest, MissingArgumentsAreInvalidCalls)
{
    const Bytes png = EncodePng(std::vector<std::uint8_t>(4, 255), 1, 1);
    IDirect3DTexture8* texture = nullptr;
    // Each argument is null in turn: device, data, then the out-pointer. Each gives an invalid
    // call, not invalid data.
    EXPECT_EQ(D3DXCreateTextureFromFileInMemory(nullptr, png.data(), UINT(png.size()), &texture), D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXCreateTextureFromFileInMemory(device, nullptr, 10, &texture), D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXCreateTextureFromFileInMemory(device, png.data(), UINT(png.size()), nullptr), D3DERR_INVALIDCALL);
}
