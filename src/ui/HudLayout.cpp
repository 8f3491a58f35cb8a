/*
 * Works out every HUD rectangle and number position for one screen size, keeping no state. Sizes
 * come from the width, while bottom anchors and vertical centres use the height. LayoutHud turns
 * the result into pictures.
 */
#include "ui/HudLayout.h"

HudLayout ComputeHudLayout(std::int32_t width, std::int32_t height)
{
    const std::int32_t w = width;
    const std::int32_t h = height;
    const std::int32_t eighth = w / 8;
    const std::int32_t q = w / 16;
    const std::int32_t b = 512 * w / 1024;
    HudLayout layout;

    // At 1024 x 768, eighth is 128, q is 64 and b is 512, so the level clock runs from (884, 12)
    // to (1012, 140).
    layout.levelClock = {w - eighth - eighth / 10, eighth / 10, w - eighth / 10, eighth + eighth / 10};
    layout.menuGround = {0, -2, w, h};

    // The power-up banners along the letterbox's bottom bar: the title on
    // the left, the bonus explained to its right.
    const std::int32_t panelTop = h - 6 * b / 24;
    // At that size the banners run from y 640 to 704. The title spans x 25 to 332, and each
    // explanation spans 323 to 732.
    const std::int32_t panelBottom = panelTop + static_cast<std::int32_t>(b * 0.125);
    layout.powerUpPanels[0] = {b / 20, panelTop, 6 * b / 10 + b / 20, panelBottom};
    const std::int32_t explanationLeft = 7 * b / 12 + b / 20;
    for (int i = 1; i < kPowerUpPanels; ++i)
        layout.powerUpPanels[i] = {explanationLeft, panelTop, explanationLeft + 8 * b / 10, panelBottom};

    layout.bonusClock = {0, 0, eighth, eighth};
    const std::int32_t iconSize = 64 * w / 1024;
    layout.bonusIcon = {w / 32, w / 9, w / 32 + iconSize, w / 9 + iconSize};

    // The fish overlap by about half their width.
    const std::int32_t fish = w / 10;
    // The row starts a tenth of a fish past the left edge. At 1024 wide, fish is 102, x starts at
    // -10 and steps 49, so the twentieth icon ends at 1023.
    std::int32_t x = -(fish / 10);
    for (HudRect& icon : layout.fishRow) {
        icon = {x, h - fish, x + fish, h};
        x += fish / 2 - fish / 50;
    }

    layout.heroIcon = {0, 0, eighth, eighth};
    layout.promptPicture = {w / 2 - b / 2, h - b / 6, w / 2 - b / 2 + b, h - b / 6 + 80 * b / 512};

    // e lifts each label above its figure. At 1024 wide, e is -28, so stage k's figure sits at
    // (608, 64 k) and its label starts at (224, 64 k - 28).
    const std::int32_t e = q / 16 - q / 2;
    const std::int32_t figureLeft = 95 * q / 10;
    for (int k = 1; k <= kTallyStages; ++k) {
        layout.tallyLabels[k - 1] = {figureLeft - 6 * q, k * q + e, figureLeft + 2 * q, (k + 2) * q + e};
        layout.tallyFigures[k - 1] = {figureLeft, k * q, q};
    }

    const std::int32_t c = 630 * w / 1024;
    const std::int32_t introLeft = (w - c) / 2;
    const std::int32_t introTop = 2 * h / 5;
    layout.introCaption = {introLeft, introTop, introLeft + c, introTop + 20 * c / 100};
    // g equals w, so the game-over caption spans the full width: at 1024 it runs from y 170 to
    // 579.
    const std::int32_t g = 1024 * w / 1024;
    const std::int32_t gameOverLeft = (w - g) / 2;
    layout.gameOverCaption = {gameOverLeft, g / 6, gameOverLeft + g, 4 * g / 10 + g / 6};

    const std::int32_t digit = w / 14;
    layout.scoreDisplay = {w / 2 - 10 * digit / 4, digit / 4, digit};
    // At 1024 x 768 the tally digits are 128 high from (215, 320), and the score digits are 73
    // high from (330, 18).
    layout.tallyDisplay = {w / 2 - 100 * eighth / 43, h / 2 - eighth / 2, eighth};
    layout.livesNumber = {2 * eighth / 3, eighth / 10, q};
    return layout;
}
