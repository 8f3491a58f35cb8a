#pragma once
// Every picture of the game's interface, drawn in code. Each family lives in
// its own file; the data folder (DataFolder.cpp) decides the archives.
#include "tools/databuilder/draw/Font.h"
#include "tools/databuilder/draw/Image.h"

#include <string>
#include <vector>

enum class PictureFormat {
    DdsArgb,    // A8R8G8B8 DDS
    DdsHitMask, // A4R4G4B4 DDS: the game builds hit masks from its alpha
    Jpeg,
    Png,
    Bmp,
};

struct Picture {
    std::string name; // the archive entry or file name
    Image image;
    PictureFormat format;
};

using Pictures = std::vector<Picture>;

Pictures MenuStripPictures(const Font& font); // MAINMENU, GAMEMENU, DIFLEVEL and their highlights
Pictures OptionsPictures(const Font& font);   // OPTIONS, OPTIONS2, SLIDER
Pictures CaptionPictures(const Font& font);   // HISCORES, AREYOU, AREYOU2, SCORE
Pictures PowerUpPictures(const Font& font);   // POWERUP.JPG
Pictures ClockPictures();                     // CLOCK_0 .. CLOCK_10
Pictures BonusIconPictures();                 // SPEED, HELMET, FREEZE, DOUBLEFISH, TIME
Pictures FishIconPictures();                  // FISH2D_1 .. FISH2D_5
Pictures HeroPortraitPictures();              // HEROE
Pictures OverlayPictures();                   // MENUGROUND, CUTSCENE
Pictures PointerPictures();                   // MOUSECURSOR, CURSOR, DEL_ICON, DEL_ICON2
Pictures KeyHelpPictures(const Font& font);   // USERHELP
Pictures MinimapPictures();                   // MAP
Pictures GlyphPictures(const Font& font);     // 0..9, 11, 12, 13, _, A..Z
Pictures LogoPictures(const Font& font);      // L1, L2, L_EMPTY
Pictures SplashPictures(const Font& font);    // B1, C1
Pictures WaterPictures();                     // water0 .. water49 (PNG)
Picture WaterFallbackPicture();               // Water.bmp
