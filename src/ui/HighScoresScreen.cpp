/*
 * Draws the high-score table under its title band. Layout places the eight rows from an origin
 * chosen by its caller, and Update refills the names and scores from the current highScores list
 * on every frame. Both Confirm and Cancel leave through ReturnToMainMenu.
 */
#include "ui/HighScoresScreen.h"
#include "state/HighScores.h"
#include "gfx/RenderGlobals.h"
#include "ui/MainMenu.h"
#include "ui/Screens.h"

#include <algorithm>

// At 1024 wide the title is 512 x 128 from x 256, using the texture's top quarter. Letters are 48
// pixels and rows 60 apart, with names 96 and scores 288 to the right of x0.
void CGHighScores::Layout(std::int32_t x0, std::int32_t y0)
{
    const std::int32_t w = renderDisplay.screenWidth;
    const std::int32_t h = renderDisplay.screenHeight;
    const std::int32_t e = 512 * w / 1024;
    const std::int32_t left = (w - e) / 2;
    const std::int32_t top = h / 10;
    titlePicture.Create(left, top, 0.0f, 0.0f, left + e, top + 512 * w / 4096, 1.0f, 0.25f, 0xFFFFFFFF, 1.0f);
    titleTexture.Obtain("HISCORES.DDS");
    const std::int32_t g = 48 * w / 1024; // letter size
    const std::int32_t rowStep = 5 * g / 4;
    for (int i = 0; i < kRows; ++i) {
        const std::int32_t rowTop = y0 + i * rowStep;
        places[i].Layout(x0, rowTop, g, 0xFFFFFFFF);
        names[i].Layout(x0 + 2 * g, rowTop, g, 0xFFFFFFFF);
        names[i].showBlanks = 0;
        scores[i].Layout(x0 + 6 * g, rowTop, g, 0xFFFFFFFF);
    }
}

void CGHighScores::ListParts(CGScreenParts& parts)
{
    parts.Add(places).Add(names).Add(scores).Add(titlePicture).Add(titleTexture);
}

void CGHighScores::Update()
{
    DrawCutSceneSplash();
    titlePicture.Draw(titleTexture);
    // With fewer than eight entries, the remaining rows are not drawn at all.
    const int rows = static_cast<int>(std::min<std::size_t>(highScores.size(), kRows));
    for (int i = 0; i < rows; ++i) {
        const HighScoreEntry& entry = highScores[static_cast<std::size_t>(i)];
        places[i].DrawRight(i + 1, 1);
        names[i].SetCodes(entry.nameCodes);
        names[i].Draw();
        scores[i].DrawRight(entry.score);
    }
}

void CGHighScores::Confirm() { ReturnToMainMenu(); }

void CGHighScores::Cancel() { ReturnToMainMenu(); }
