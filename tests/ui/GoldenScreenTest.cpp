// A screen of pictures and widgets drawn by OpenGL at 640 × 480 and compared
// with its golden picture: a pulsing entry, a padded number, a name with its
// cursor letter showing, and a display-mode text.
#include "GlScreenTest.h"

#include "gfx/RenderGlobals.h"
#include "render/pictures/AnimatedBackPicture.h"
#include "resources/TextureSet.h"
#include "ui/widgets/EditText.h"
#include "ui/widgets/GraphModeText.h"
#include "ui/widgets/LongNumberText.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// A 16 × 16 A4R4G4B4 texture: `colour` (a 12-bit RGB) where `opaque` holds.
CGTexture* MakeTexture(std::uint16_t colour, bool (*opaque)(int x, int y, int seed), int seed)
{
    IDirect3DTexture8* made = nullptr;
    if (FAILED(device->CreateTexture(16, 16, 1, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &made)))
        return nullptr;
    D3DLOCKED_RECT locked{};
    made->LockRect(0, &locked, nullptr, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint16_t texel = opaque(x, y, seed) ? std::uint16_t(0xF000 | colour) : 0;
            std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch + 2 * x, &texel, 2);
        }
    made->UnlockRect(0);
    auto* texture = new CGTexture;
    texture->texture = made;
    texture->width = texture->height = 16;
    return texture;
}

// Each glyph is a pattern of its own, so a glyph in the wrong cell shows.
bool GlyphPattern(int x, int y, int seed) { return ((x / 4) * 3 + (y / 4) + seed) % 4 != 0 && x > 1 && y > 1; }
bool RoundedBand(int x, int y, int) { return !((x < 3 || x > 12) && (y < 3 || y > 12)); }

class GoldenScreenTest : public GlScreenTest {
protected:
    void SetUp() override
    {
        GlScreenTest::SetUp();
        // The glyphs the widgets look up in the texture map.
        const std::string glyphs[] = {"0", "1",  "2",  "3", "4", "5", "6", "7", "8",
                                      "9", "12", "13", "_", "A", "H", "S", "U"};
        int seed = 0;
        for (const std::string& glyph : glyphs) {
            const auto colour = std::uint16_t(0x0FFF - 0x0111 * (seed % 8));
            textureMap.Set(glyph + ".DDS", MakeTexture(colour, GlyphPattern, seed++));
        }
        band.reset(MakeTexture(0x0F80, RoundedBand, 0));
    }
    void TearDown() override
    {
        band.reset();
        GlScreenTest::TearDown();
    }

    std::unique_ptr<CGTexture> band;
};

TEST_F(GoldenScreenTest, PicturesAndWidgetsAt640x480)
{
    CGAnimatedBackPicture entry;
    ASSERT_TRUE(entry.Create(200, 60, 0, 0, 440, 120, 1, 1, 0xFFFFFFFF, 1.0f));
    CGLongNumberText number;
    number.Layout(40, 180, 45, 0xFFFFFFFF);
    CGEditText name;
    name.Layout(40, 260, 60, 0xFF19FFFF);
    const std::int32_t codes[5] = {8, 1, 19, 21, 0}; // H A S U _
    name.SetCodes(codes);
    name.editing = 1;
    name.cursorPosition = 2;
    CGGraphModeText mode;
    mode.Layout(40, 360, 32, 0xFFFFFFFF);

    // 180 ms into the pulse: its widest, 1.07; the cursor letter showing.
    frameClock.lastFrameTick = 10480;
    entry.animStart = 10300;
    ASSERT_TRUE(CGEditText::CursorVisibleAt(frameClock.lastFrameTick));

    ExpectFrame(
        0xFF102040,
        [&] {
            entry.Draw(band.get());
            number.DrawPadded(1234);
            name.Draw();
            mode.Draw(640, 480, 60);
        },
        "pictures_and_widgets", 8);
}

} // namespace
