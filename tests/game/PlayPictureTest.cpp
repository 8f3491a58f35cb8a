// A small board in play drawn on the OpenGL path: the hero in the middle of
// a jump over flat floes, one of which is sinking. Compared with a golden
// picture (FLOEBOUND_UPDATE_GOLDEN=1 rewrites it) and probed where the
// hero and the sinking floe must appear.
#include "PlayPicture.h"

#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Platform.h"
#include "support/GoldenImage.h"

#include <cstdint>
#include <vector>

TEST_F(PlayPictureTest, TheHeroMidJumpOverFloesOneOfThemSinking)
{
    Start({{4, 2, '1'},
           {5, 2, '1'},
           {6, 2, '1'},
           {4, 3, '1'},
           {5, 3, 'H'},
           {6, 3, '1'},
           {4, 4, '1'},
           {5, 4, '1'},
           {6, 4, '1'},
           {5, 5, '1'}},
          [](BoardDescription& b) { b.maxDisabledPlatforms = 1; });
    CGPlatformObject* sinking = Floe(6, 4);
    ASSERT_NE(sinking, nullptr);
    // The camera eases in behind the hero first.
    for (int frame = 0; frame < 40; ++frame)
        PlayFrame();
    sinking->state = PS_SINKING;
    sinking->SetY(-6.0f);
    board.disabledPlatforms = 1;

    // 450 ms into the 660 ms jump: past the crouch, about half way over.
    Hero().Move(MOVE_UP);
    for (int frame = 0; frame < 8; ++frame)
        PlayFrame();
    std::vector<std::uint32_t> picture;
    PlayFrame(&picture);
    ASSERT_EQ(Hero().state, HS_JUMPING);
    ASSERT_EQ(sinking->state, PS_SINKING);

    // The hero's coat between his two floes, the sinking floe's ice.
    const D3DXVECTOR3 coat(Hero().body->GetX(), Hero().body->GetY() + 18.0f, Hero().body->GetZ());
    EXPECT_GT(Hero().body->GetZ(), 64.0f * 3 + 8);
    EXPECT_LT(Hero().body->GetZ(), 64.0f * 4 - 8);
    const std::uint32_t hero = PixelAt(picture, coat);
    EXPECT_GT(Red(hero), 2 * Blue(hero)) << std::hex << hero;
    const std::uint32_t ice = PixelAt(picture, {sinking->GetX(), sinking->GetY(), sinking->GetZ()});
    EXPECT_GT(Blue(ice), 100) << std::hex << ice;
    EXPECT_TRUE(MatchesGoldenImage(picture, kPictureWidth, kPictureHeight, Golden("hero_mid_jump")));
}
