#pragma once
// The HUD's own pictures, textures and number displays: laid out for the
// current screen size with the screens, dropped and restored around a lost
// device, released before a display-mode change and at shutdown.
#include "ui/HudLayout.h"
#include "ui/HudRules.h"
#include "render/pictures/AnimatedBackPicture.h"
#include "ui/ScreenTexture.h"
#include "ui/widgets/LongNumberText.h"
#include "ui/widgets/NumberText.h"

struct HudPictures {
    CGAnimatedBackPicture levelClock;
    CGBackPicture menuGround;
    CGBackPicture powerUpPanels[kPowerUpPanels];
    CGBackPicture bonusClock;
    CGBackPicture bonusIcon;
    CGBackPicture fishRow[kFishIcons];
    CGBackPicture heroIcon;
    CGBackPicture promptPicture;
    CGBackPicture tallyLabels[kTallyStages];
    CGBackPicture introCaption;
    CGBackPicture gameOverCaption;

    CGLongNumberText scoreDisplay;
    CGLongNumberText tallyDisplay;
    CGLongNumberText tallyFigures[kTallyStages];
    CGNumberText livesNumber;
};

struct HudTextures {
    // Two sets of the same faces: the level clock's and the bonus clock's.
    CGScreenTexture levelClockFaces[kClockFaces];
    CGScreenTexture bonusClockFaces[kClockFaces];
    CGScreenTexture bonusIcons[BONUS_ICON_COUNT];
    CGScreenTexture fishIcons[5];
    CGScreenTexture heroPortrait;
    CGScreenTexture menuGround; // "MENUGROUND.DDS"
    CGScreenTexture letterbox;  // "CUTSCENE.DDS"
    CGScreenTexture powerUps;   // "POWERUP.JPG"
    CGScreenTexture score;      // "SCORE.DDS": the tally's labels and the Space prompt
};

extern HudPictures hud;
extern HudTextures hudTextures;

// Lays out every HUD picture and number for the current screen size and
// loads their textures. The captions "HISCORES.DDS", "AREYOU.DDS" and
// "AREYOU2.DDS" go into textureMap, where the screens find them too.
void LayoutHud();
void ReleaseHud();
// False when any part could not let go of its device memory.
bool SuspendHud();
// Restores every part; false when any could not be restored.
bool ResumeHud();

// The captions kept in textureMap; null when they could not be loaded.
const CGTexture* IntroCaptionTexture();
const CGTexture* GameOverCaptionTexture();
