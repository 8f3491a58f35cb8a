/*
 * Sets up the screen-test fixture. SetUp resets the app state and game flow, fixes the detail
 * level and effect volume, and routes interface sounds into a file-local list that TakeSounds
 * drains. TearDown unhooks that listener before the picture fixture tears down. Textures are made
 * opaque and entered into textureMap by name, and recorded draws are mapped back to those names by
 * matching their first bound device texture. The mouse helpers write windowInput directly:
 * MoveMouse sets the move flag, PointAt leaves it alone, and NextFrame clears it.
 */
#include "ScreenTestSupport.h"

#include "app/AppReset.h"
#include "app/GameFlow.h"
#include "state/GameState.h"
#include "audio/Sound.h"
#include "gfx/DetailLevel.h"
#include "gfx/RenderGlobals.h"
#include "resources/TextureSet.h"
#include "ui/InterfaceSounds.h"

namespace {

// Shared by every test in the process, so SetUp clears it and TakeSounds empties it.
std::vector<std::string> playedSounds;

void RecordSound(const char* name) { playedSounds.emplace_back(name); }

// Entered by AddScreenTextures together with the digit and letter glyphs.
const char* const screenTextureNames[] = {
    "MAINMENU.DDS", "MAINMENU2.DDS", "GAMEMENU.DDS", "GAMEMENU2.DDS", "AREYOU.DDS",    "AREYOU2.DDS",
    "OPTIONS.DDS",  "OPTIONS2.DDS",  "SLIDER.DDS",   "DIFLEVEL.DDS",  "DIFLEVEL2.DDS", "HISCORES.DDS",
    "USERHELP.DDS", "11.DDS",        "12.DDS",       "13.DDS",        "_.DDS",
};

} // namespace

void ScreenTest::SetUp()
{
    PictureTest::SetUp();
    ResetAppState();
    InstallGameFlow();
    detailLevel = 1;
    effectVolume = 255;
    playedSounds.clear();
    SetInterfaceSoundListener(&RecordSound);
}

void ScreenTest::TearDown()
{
    // Removed before the base teardown so no later sound reaches a list that outlives the test.
    SetInterfaceSoundListener(nullptr);
    PictureTest::TearDown();
}

void ScreenTest::UseScreen(int width, int height)
{
    renderDisplay.screenWidth = width;
    renderDisplay.screenHeight = height;
}

CGTexture* ScreenTest::AddOpaqueTexture(const std::string& name, int width, int height)
{
    std::unique_ptr<CGTexture> texture = MakeAlphaTexture(width, height, [](int, int) { return 15; });
    texture->name = name;
    // The unique_ptr gives up the texture, so only the raw pointer entered into textureMap refers
    // to it afterwards.
    CGTexture* held = texture.release();
    textureMap.Set(name, held);
    return held;
}

void ScreenTest::AddScreenTextures()
{
    for (const char* name : screenTextureNames)
        AddOpaqueTexture(name);
    // Gives "0.DDS" to "9.DDS" here and "A.DDS" to "Z.DDS" below.
    for (int digit = 0; digit < 10; ++digit)
        AddOpaqueTexture(std::to_string(digit) + ".DDS");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        AddOpaqueTexture(std::string(1, letter) + ".DDS");
}

void ScreenTest::MoveMouse(int x, int y)
{
    windowInput.mouseX = x;
    windowInput.mouseY = y;
    windowInput.mouseMoved = 1;
}

void ScreenTest::PointAt(int x, int y)
{
    windowInput.mouseX = x;
    windowInput.mouseY = y;
}

void ScreenTest::NextFrame() { windowInput.mouseMoved = 0; }

std::vector<std::string> ScreenTest::TakeSounds()
{
    std::vector<std::string> sounds;
    // Swapping leaves playedSounds empty, so the next call returns only sounds played after this
    // one.
    sounds.swap(playedSounds);
    return sounds;
}

std::string ScreenTest::TextureNameOf(const RecordedDraw& draw) const
{
    // Linear search on the first texture stage; the first matching name wins, and a texture absent
    // from the map gives "?".
    for (const auto& [name, texture] : textureMap)
        if (texture && texture->texture == draw.state.textures[0])
            return name;
    return "?";
}

std::vector<std::string> ScreenTest::DrawnTextureNames()
{
    std::vector<std::string> drawn;
    for (const RecordedDraw& draw : TakeDraws())
        drawn.push_back(TextureNameOf(draw));
    return drawn;
}
