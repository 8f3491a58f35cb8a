// The water surface and the background objects, seen through the recording
// device: the picture of the moment, the tint, the water level before and
// after the plane exists, the pictures standing in for missing ones, the
// release and restore of the plane, the background list and the order of
// the draws in a frame of play.
#include "PlayBoard.h"

#include "platform/graphics/recording/GraphicsRecorder.h"
#include "render/BackgroundObjects.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "render/Water.h"
#include "resources/Texture.h"
#include "resources/TextureSet.h"
#include "scene/Object.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives the water through the recording device, so each test reads back the draws and device
// states the water code produced.
class WaterTest : public PlayBoardTest {
protected:
    // The draws of one DrawWater.
    static std::vector<RecordedDraw> DrawWaterAlone()
    {
        // Clearing first leaves only the draws of this one DrawWater call.
        GetGraphicsRecorder().Clear();
        DrawWater();
        return GetGraphicsRecorder().Draws();
    }
    // This is the device texture behind water picture `index`, or null when that picture could not
    // be loaded.
    static IDirect3DTexture8* Picture(int index) { return waterTextures[static_cast<std::size_t>(index)]->texture; }
    // The height the one draw of the water was placed at.
    static float DrawnLevel()
    {
        const std::vector<RecordedDraw> draws = DrawWaterAlone();
        // world._42 is the y translation of the draw's world matrix. The -1000 result marks "not
        // exactly one draw", which no tested level equals.
        return draws.size() == 1 ? draws[0].state.world._42 : -1000.0f;
    }
};

// A background object that counts how often it was updated.
class Scenery : public CGObject {
public:
    // Counting updates lets a test prove that queueing never calls Update.
    void Update() override { ++updates; }
    int updates = 0;
};

std::unique_ptr<Scenery> MakeScenery(const char* firstTexture)
{
    auto object = std::make_unique<Scenery>();
    object->Load("Iceberg");
    // Texture slot 0 decides where QueueBackgroundObjects puts the object.
    object->instance->SetTexture(0, GetTexture(firstTexture));
    return object;
}

// Stage 0 uses MODULATE2X only during the water draw, and DrawWater restores MODULATE afterwards,
// so this op picks out that draw.
bool IsWaterDraw(const RecordedDraw& draw) { return draw.state.Get(0, D3DTSS_COLOROP) == D3DTOP_MODULATE2X; }

} // namespace

TEST(WaterPicture, ChangesEvery64MillisecondsAndRepeatsEvery3200)
{
    struct Case {
        std::uint64_t tick;
        int index;
    };
    // Each picture lasts 64 ms across a 3200 ms cycle, which is 50 pictures; for example, 3199 /
    // 64 = 49. A tick past 32 bits still wraps: 2^32 mod 3200 = 896, and 896 / 64 = 14.
    const Case cases[] = {{0, 0},    {63, 0},   {64, 1},   {3199, 49},      {3200, 0},
                          {3263, 0}, {3264, 1}, {6400, 0}, {1ull << 32, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(WaterPictureIndex(c.tick), c.index) << "tick " << c.tick;
}

TEST_F(WaterTest, DrawsThePictureOfTheFrameTick)
{
    WriteWater();
    CreateWater();
    std::set<IDirect3DTexture8*> pictures;
    for (int i = 0; i < WATER_PICTURE_COUNT; ++i)
        pictures.insert(Picture(i));
    // Distinct pointers with none null mean every picture got its own loaded texture.
    EXPECT_EQ(pictures.size(), std::size_t(WATER_PICTURE_COUNT));
    EXPECT_EQ(pictures.count(nullptr), 0u);

    const std::pair<std::uint64_t, int> ticks[] = {{3199, 49}, {3200, 0}, {3264, 1}};
    for (const auto& [tick, index] : ticks) {
        // DrawWater picks its picture from the tick of the current frame.
        frameClock.lastFrameTick = tick;
        const std::vector<RecordedDraw> draws = DrawWaterAlone();
        ASSERT_EQ(draws.size(), 1u) << "tick " << tick;
        EXPECT_EQ(draws[0].state.textures[0], Picture(index)) << "tick " << tick;
    }
}

TEST_F(WaterTest, TintsThePictureTwiceAsBrightAndTakesOnlyTheColoursAlpha)
{
    WriteWater();
    CreateWater();
    waterColor = 0x80FF0000;
    const std::vector<RecordedDraw> draws = DrawWaterAlone();
    ASSERT_EQ(draws.size(), 1u);
    const DeviceState& at = draws[0].state;
    // The count is 2048, two triangles per cell of a 32 by 32 grid.
    EXPECT_EQ(draws[0].primitiveCount, 2u * 32 * 32) << "the plane's triangles";
    EXPECT_EQ(at.Get(D3DRS_TEXTUREFACTOR), 0x80FF0000u);
    // The colour is texture times factor times two, while alpha comes from the factor alone. With
    // alpha 0x80 the water is blended at about half strength, and the alpha test at 1 drops fully
    // transparent pixels.
    EXPECT_EQ(at.Get(0, D3DTSS_COLOROP), DWORD(D3DTOP_MODULATE2X));
    EXPECT_EQ(at.Get(0, D3DTSS_COLORARG1), DWORD(D3DTA_TEXTURE));
    EXPECT_EQ(at.Get(0, D3DTSS_COLORARG2), DWORD(D3DTA_TFACTOR));
    EXPECT_EQ(at.Get(0, D3DTSS_ALPHAOP), DWORD(D3DTOP_SELECTARG1));
    EXPECT_EQ(at.Get(0, D3DTSS_ALPHAARG1), DWORD(D3DTA_TFACTOR));
    EXPECT_EQ(at.Get(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(at.Get(D3DRS_SRCBLEND), DWORD(D3DBLEND_SRCALPHA));
    EXPECT_EQ(at.Get(D3DRS_DESTBLEND), DWORD(D3DBLEND_INVSRCALPHA));
    EXPECT_EQ(at.Get(D3DRS_ALPHATESTENABLE), 1u);
    EXPECT_EQ(at.Get(D3DRS_ALPHAREF), 1u);
    EXPECT_EQ(at.Get(D3DRS_ALPHAFUNC), DWORD(D3DCMP_GREATEREQUAL));
    // Where the plane always stands: under the middle of the board.
    EXPECT_FLOAT_EQ(at.world._41, 384.0f);
    // _41, _42 and _43 are the x, y and z translation of the world matrix.
    EXPECT_FLOAT_EQ(at.world._42, -9.0f);
    EXPECT_FLOAT_EQ(at.world._43, 768.0f);

    // Nothing of the water stays for what draws next without states of its own.
    const DeviceState& after = GetGraphicsRecorder().State();
    EXPECT_EQ(after.Get(D3DRS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(after.Get(D3DRS_ALPHATESTENABLE), 0u);
    EXPECT_EQ(after.Get(0, D3DTSS_COLOROP), DWORD(D3DTOP_MODULATE));
    EXPECT_EQ(after.Get(0, D3DTSS_COLORARG2), DWORD(D3DTA_DIFFUSE));
    EXPECT_EQ(after.Get(0, D3DTSS_ALPHAOP), DWORD(D3DTOP_DISABLE));
}

TEST_F(WaterTest, ALevelSetBeforeThePlaneExistsPlacesItAtTheNextRestore)
{
    WriteWater();
    SetWaterLevel(-12.5f);
    EXPECT_EQ(waterObject, nullptr);
    // The level is stored even without a plane, and RestoreWater later applies it.
    EXPECT_FLOAT_EQ(waterLevel, -12.5f);
    EXPECT_TRUE(DrawWaterAlone().empty());

    RestoreWater();
    ASSERT_NE(waterObject, nullptr);
    EXPECT_FLOAT_EQ(waterObject->GetY(), -12.5f);
    EXPECT_FLOAT_EQ(DrawnLevel(), -12.5f);
    SetWaterLevel(-4.0f);
    EXPECT_FLOAT_EQ(DrawnLevel(), -4.0f) << "a level set later moves the plane at once";
}

TEST_F(WaterTest, ALoadedBoardGivesTheWaterItsLevelAndColour)
{
    WriteWater();
    CreateWater();
    BoardDescription description = SmallBoard(MapWith({{5, 5, 'H'}}));
    description.waterLevel = -6.5f;
    description.waterColor[0] = 200;
    description.waterColor[1] = 10;
    description.waterColor[2] = 20;
    description.waterColor[3] = 30;
    LoadTextBoard(description);
    const std::vector<RecordedDraw> draws = DrawWaterAlone();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0].state.world._42, -6.5f);
    // The bytes are alpha, red, green, blue, taken from waterColor[0..3]: 200 = 0xC8, 10 = 0x0A,
    // 20 = 0x14, 30 = 0x1E.
    EXPECT_EQ(draws[0].state.Get(D3DRS_TEXTUREFACTOR), 0xC80A141Eu);
}

TEST_F(WaterTest, WithoutTheDefinitionThereIsNoPlaneAndNothingIsDrawn)
{
    // Without WriteWater the water definition is absent, so CreateWater builds nothing.
    CreateWater();
    EXPECT_EQ(waterObject, nullptr);
    EXPECT_TRUE(DrawWaterAlone().empty());
    EXPECT_TRUE(GetGraphicsRecorder().Calls().empty()) << "not even a state is changed";
    SetWaterLevel(-3.0f);
    EXPECT_FLOAT_EQ(waterLevel, -3.0f);
}

TEST_F(WaterTest, PicturesMissingFromTheArchiveAreTakenFromTheFallbackPicture)
{
    WriteWater(10);
    CreateWater();
    // With ten pictures written, index 9 keeps its own file, and every index from 10 up takes the
    // fallback picture yet still gets a texture.
    EXPECT_EQ(waterTextures[9]->name, "water9.png");
    for (int i = 10; i < WATER_PICTURE_COUNT; ++i) {
        EXPECT_EQ(waterTextures[static_cast<std::size_t>(i)]->name, ".\\Textures\\Water.bmp") << i;
        EXPECT_NE(Picture(i), nullptr) << i;
    }
}

TEST_F(WaterTest, APictureThatCannotBeLoadedAtAllDrawsTheWaterUntextured)
{
    WriteWater(10, false);
    CreateWater();
    EXPECT_NE(Picture(9), nullptr);
    EXPECT_EQ(Picture(10), nullptr);
    EXPECT_EQ(renderDisplay.renderStatus & RS_FATAL, 0u);
    // The tick 10 * 64 = 640 selects picture 10, the one that failed to load, so the draw happens
    // with no texture bound instead of failing the render.
    frameClock.lastFrameTick = 10 * 64;
    const std::vector<RecordedDraw> draws = DrawWaterAlone();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].state.textures[0], nullptr);
}

TEST_F(WaterTest, ReleaseTakesThePlaneAndItsPicturesDownAndRestoreRebuildsThem)
{
    WriteWater();
    CreateWater();
    SetWaterLevel(-7.0f);
    ReleaseWater();
    EXPECT_EQ(waterObject, nullptr);
    for (const auto& texture : waterTextures)
        EXPECT_EQ(texture, nullptr);
    EXPECT_TRUE(DrawWaterAlone().empty());

    GetGraphicsRecorder().Clear();
    RestoreWater();
    // Restore creates exactly one texture per picture, and the level set before the release
    // survives it.
    EXPECT_EQ(GetGraphicsRecorder().Count(GraphicsCall::CreateTexture), std::size_t(WATER_PICTURE_COUNT));
    for (int i = 0; i < WATER_PICTURE_COUNT; ++i)
        EXPECT_NE(Picture(i), nullptr) << i;
    EXPECT_FLOAT_EQ(DrawnLevel(), -7.0f);
}

TEST_F(WaterTest, DestroyingTheWaterAlsoDeletesTheBackgroundObjects)
{
    WriteWater();
    CreateWater();
    AddBackgroundObject(CreateObject("Iceberg"));
    DestroyWater();
    EXPECT_EQ(waterObject, nullptr);
    EXPECT_TRUE(backgroundObjects.empty());
}

TEST_F(WaterTest, TheSameBackgroundObjectAddedTwiceKeepsOneEntry)
{
    EXPECT_EQ(AddBackgroundObject(CreateObject("Iceberg")), 0);
    std::unique_ptr<CGObject> object = CreateObject("Iceberg");
    CGObject* added = object.get();
    EXPECT_EQ(AddBackgroundObject(std::move(object)), 1);
    // Handing over the pointer already in the list returns its existing index 1 and adds no second
    // entry.
    EXPECT_EQ(AddBackgroundObject(std::unique_ptr<CGObject>(added)), 1) << "its place in the list";
    ASSERT_EQ(backgroundObjects.size(), 2u);
    EXPECT_EQ(backgroundObjects[1].get(), added);
}

TEST_F(WaterTest, BackgroundObjectsAreQueuedByTheirFirstTextureWithoutAnUpdate)
{
    // The transparent flag on a texture decides whether an object goes into the blended list.
    GetTexture("FROZEN.BMP")->transparent = 1;
    std::unique_ptr<Scenery> opaque = MakeScenery("SKIN.BMP");
    std::unique_ptr<Scenery> clear = MakeScenery("FROZEN.BMP");
    // Only the first slot counts, whichever slot is shown.
    std::unique_ptr<Scenery> showingClear = MakeScenery("SKIN.BMP");
    showingClear->instance->SetTexture(1, GetTexture("FROZEN.BMP"));
    showingClear->instance->currentTexture = 1;
    const std::vector<CGObject*> objects = {opaque.get(), clear.get(), showingClear.get()};
    const std::vector<Scenery*> counted = {opaque.get(), clear.get(), showingClear.get()};
    AddBackgroundObject(std::move(opaque));
    AddBackgroundObject(std::move(clear));
    AddBackgroundObject(std::move(showingClear));

    ClearFrameLists();
    QueueBackgroundObjects();
    EXPECT_EQ(opaqueList, (std::vector<CGObject*>{objects[0], objects[2]}));
    EXPECT_EQ(blendedList, (std::vector<CGObject*>{objects[1]}));
    // The lists are not cleared by QueueBackgroundObjects, so a second call appends every object
    // again.
    QueueBackgroundObjects();
    EXPECT_EQ(opaqueList.size(), 4u) << "queued again by each call";
    EXPECT_EQ(blendedList.size(), 2u);
    for (const Scenery* object : counted)
        EXPECT_EQ(object->updates, 0);
}

TEST_F(WaterTest, APlayFrameDrawsOpaqueObjectsThenTheWaterThenBlendedOnes)
{
    WriteWater();
    CreateWater();
    Start({{5, 5, 'H'}, {6, 5, '1'}});
    GetTexture("FROZEN.BMP")->transparent = 1;
    AddBackgroundObject(MakeScenery("SKIN.BMP"));
    AddBackgroundObject(MakeScenery("FROZEN.BMP"));
    // The unusual x positions let each scenery draw be recognised by its world translation.
    backgroundObjects[0]->SetPosition(1000, 0, 0);
    backgroundObjects[1]->SetPosition(2000, 0, 0);
    RunFrames(1);

    const std::vector<RecordedDraw>& draws = GetGraphicsRecorder().Draws();
    std::string order;
    // Water draws are W, scenery draws are o (opaque) or b (blended), and every other draw is '.'
    // for opaque or '+' for blended.
    for (const RecordedDraw& draw : draws) {
        const float x = draw.state.world._41;
        if (IsWaterDraw(draw))
            order += 'W';
        else if (x == 1000.0f || x == 2000.0f)
            order += draw.state.Get(D3DRS_ALPHABLENDENABLE) ? 'b' : 'o';
        else
            order += draw.state.Get(D3DRS_ALPHABLENDENABLE) ? '+' : '.';
    }
    // The opaque scenery among the opaque objects, the water once, the
    // transparent scenery in the blended pass after it.
    EXPECT_EQ(order.find_first_not_of(".o"), order.find('W')) << order;
    // Every draw before the water is opaque, and the water is drawn exactly once.
    EXPECT_EQ(std::count(order.begin(), order.end(), 'W'), 1) << order;
    EXPECT_NE(order.find('o'), std::string::npos) << order;
    EXPECT_GT(order.find('b'), order.find('W')) << order;
    // No opaque draw of the board follows the water.
    EXPECT_EQ(order.find('.', order.find('W')), std::string::npos) << order;
}
