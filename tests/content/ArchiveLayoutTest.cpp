// The data folder has the layout the game opens, and every picture sits in
// the archive its reader takes it from and loads with the game's loader.
#include "ContentData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;

TEST(ArchiveLayout, TheFolderHoldsEveryFileAndFolderTheGameOpens)
{
    const fs::path& root = BuiltFolder();
    for (const char* file : {"Textures/TEXTURES.ff", "Textures/LV.ff", "Textures/WATER.ff", "Textures/Water.bmp",
                             "OBX/OBX.ff", "Sound/SOUND.ff", "ObjectsInfo/ObjectsInfo.txt"})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    for (const char* folder : {"Board/0", "Board/1", "Board/2"})
        EXPECT_TRUE(fs::is_directory(root / folder)) << folder;
    EXPECT_FALSE(fs::exists(root / "ObjectsInfo/ObjectsInfo.oi")) << "the cache is the game's to write";
}

struct Placement {
    const char* name;
    bool inTextures;      // read from the kept texture archive
    bool inLevelTextures; // read through LoadScreenTexture or as the exit picture
};

// Where each reader looks: HUD, glyphs, the minimap, cursor and slot pictures,
// the slider knob, logos and both splashes from TEXTURES.ff; the screens'
// strips, captions and panels from LV.ff; the exit picture C1 from LV.ff
// while the final splash takes it from TEXTURES.ff.
const Placement placements[] = {
    {"MAINMENU.DDS", false, true},  {"MAINMENU2.DDS", false, true},  {"GAMEMENU.DDS", false, true},
    {"GAMEMENU2.DDS", false, true}, {"OPTIONS.DDS", false, true},    {"OPTIONS2.DDS", false, true},
    {"DIFLEVEL.DDS", false, true},  {"DIFLEVEL2.DDS", false, true},  {"HISCORES.DDS", false, true},
    {"AREYOU.DDS", false, true},    {"AREYOU2.DDS", false, true},    {"SCORE.DDS", false, true},
    {"POWERUP.JPG", false, true},   {"USERHELP.DDS", false, true},   {"C1.JPG", true, true},
    {"B1.JPG", true, false},        {"L1.JPG", true, false},         {"L2.JPG", true, false},
    {"L_EMPTY.JPG", true, false},   {"SLIDER.DDS", true, false},     {"DEL_ICON.DDS", true, false},
    {"DEL_ICON2.DDS", true, false}, {"CURSOR.DDS", true, false},     {"MOUSECURSOR.DDS", true, false},
    {"MAP.DDS", true, false},       {"HEROE.DDS", true, false},      {"MENUGROUND.DDS", true, false},
    {"CUTSCENE.DDS", true, false},  {"SPEED.DDS", true, false},      {"HELMET.DDS", true, false},
    {"FREEZE.DDS", true, false},    {"DOUBLEFISH.DDS", true, false}, {"TIME.DDS", true, false},
};

class PicturePlacement : public testing::TestWithParam<Placement> {};

TEST_P(PicturePlacement, LiesInTheArchiveItsReaderOpens)
{
    const Placement& p = GetParam();
    EXPECT_EQ(TextureArchive().count(p.name), p.inTextures ? 1u : 0u) << p.name << " in TEXTURES.ff";
    EXPECT_EQ(LevelTextureArchive().count(p.name), p.inLevelTextures ? 1u : 0u) << p.name << " in LV.ff";
}

INSTANTIATE_TEST_SUITE_P(Pictures, PicturePlacement, testing::ValuesIn(placements), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(ArchiveLayout, TheNumberedHudAndGlyphPicturesAreAllThere)
{
    std::vector<std::string> names;
    for (int i = 0; i <= 10; ++i)
        names.push_back("CLOCK_" + std::to_string(i) + ".DDS");
    for (int i = 1; i <= 5; ++i)
        names.push_back("FISH2D_" + std::to_string(i) + ".DDS");
    for (int i = 0; i <= 9; ++i)
        names.push_back(std::to_string(i) + ".DDS");
    for (const char* name : {"11.DDS", "12.DDS", "13.DDS", "_.DDS"})
        names.push_back(name);
    for (char c = 'A'; c <= 'Z'; ++c)
        names.push_back(std::string(1, c) + ".DDS");
    for (const std::string& name : names)
        EXPECT_EQ(TextureArchive().count(name), 1u) << name;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(WaterArchive().count("water" + std::to_string(i) + ".png"), 1u) << i;
}

TEST(ArchiveLayout, EveryEntryOfEveryTextureArchiveLoadsWithTheGamesLoader)
{
    for (const auto* archive : {&TextureArchive(), &LevelTextureArchive(), &WaterArchive()}) {
        ASSERT_FALSE(archive->empty());
        for (const auto& [name, bytes] : *archive) {
            Texels texels;
            HRESULT result = 0;
            EXPECT_TRUE(LoadTexels(bytes, texels, &result)) << name << " result " << result;
            EXPECT_GT(texels.width, 0) << name;
        }
    }
    std::string bmp;
    std::ifstream in(BuiltFolder() / "Textures/Water.bmp", std::ios::binary);
    bmp.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Texels water;
    EXPECT_TRUE(LoadTexels(bmp, water));
    EXPECT_EQ(water.width, 256);
}

TEST(ArchiveLayout, HitMaskStripsAreFourBitsPerChannelTwoBytesATexel)
{
    for (const char* name : {"MAINMENU.DDS", "GAMEMENU.DDS", "OPTIONS.DDS", "DIFLEVEL.DDS", "DEL_ICON.DDS"}) {
        const Texels& texels = TexelsOf(name);
        EXPECT_EQ(texels.format, D3DFMT_A4R4G4B4) << name;
        // The hit-mask reader takes the texel size from the row pitch.
        EXPECT_EQ(texels.pitch / texels.width, 2) << name;
    }
}

// Entry names of an archive in file order, repeats kept (the game's
// reader keeps only the last of a name, so a repeat hides a picture).
std::vector<std::string> EntryNames(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return static_cast<std::size_t>(value);
    };
    std::vector<std::string> names;
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        const std::size_t length = number(at);
        names.push_back(bytes.substr(at + 4, length));
        at += 4 + length;
        at += 4 + number(at);
    }
    return names;
}

// Model skins share the texture archives with the interface pictures: a
// skin named like a picture ("HEROE.DDS" is the HUD portrait) would take its
// place. The sound archive's contents have tests of their own.
TEST(ArchiveLayout, NoPictureOrSkinSharesItsNameWithAnother)
{
    for (const char* archive : {"Textures/TEXTURES.ff", "Textures/LV.ff", "Textures/WATER.ff", "OBX/OBX.ff"}) {
        const std::vector<std::string> names = EntryNames(BuiltFolder() / archive);
        EXPECT_FALSE(names.empty()) << archive;
        const std::set<std::string> distinct(names.begin(), names.end());
        EXPECT_EQ(distinct.size(), names.size()) << archive << " holds a name twice";
    }
}

} // namespace
