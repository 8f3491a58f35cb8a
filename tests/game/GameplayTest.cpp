#include "GameplayTest.h"

#include "state/GameState.h"
#include "app/PlayingFrame.h"
#include "state/Profiles.h"
#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/GameReset.h"
#include "platform/PlatformState.h"
#include "render/WorldReset.h"
#include "gfx/DetailLevel.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "resources/ObjectDefinitions.h"
#include "scene/Mesh.h"
#include "tools/autoplay/StandInObjects.h"
#include "tools/boardfiles/BoardWriters.h"
#include "tools/meshwriters/MeshWriters.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace {

// The same name serves as the mesh's name, its file under OBX/ and the object definition's
// meshFile, so all three agree.
constexpr const char* kWaterFile = "WATER.TXT";

// This is the stb write callback: each chunk of encoded bytes is appended to the std::string
// passed as `context`.
void AppendTo(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<char*>(data), static_cast<std::size_t>(size));
}

// Water picture `phase`: grey 100 crossed by lighter diagonal ripples that
// move one texel from one picture to the next, as a PNG or a BMP.
std::string WaterPicture(int phase, bool png)
{
    constexpr int size = 8;
    std::vector<unsigned char> rgb;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            rgb.insert(rgb.end(), 3, (x + y + phase) % size == 0 ? 140 : 100);
    std::string out;
    if (png)
        stbi_write_png_to_func(AppendTo, &out, size, size, 3, rgb.data(), size * 3);
    else
        stbi_write_bmp_to_func(AppendTo, &out, size, size, 3, rgb.data());
    return out;
}

// A square `width` units wide in the x-z plane around the origin, facing up
// only (drawn twice, a translucent surface would be blended twice), its
// picture repeated every 64 units. It is a grid of `cells` x `cells`
// squares: fog is worked out at the vertices, and corners far away alone
// would fog the whole surface.
std::unique_ptr<CMesh> WaterPlane(float width, int cells)
{
    auto plane = std::make_unique<CMesh>();
    plane->name = kWaterFile;
    plane->flags = MESH_DRAWN;
    D3DXMatrixIdentity(&plane->matrix);
    // With the width of 4000 and 32 cells that WriteWater uses, each square is 125 units wide.
    const float step = width / static_cast<float>(cells);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            MeshVertex v;
            // Offsetting by half the width centres the grid, so x and z run from -2000 to 2000.
            v.x = static_cast<float>(column) * step - width / 2;
            v.z = static_cast<float>(row) * step - width / 2;
            v.ny = 1;
            v.diffuse = 0xFFFFFFFF;
            // Dividing by 64 makes the texture coordinate rise by 1 every 64 units, so the picture
            // repeats at that spacing.
            v.u = v.x / 64;
            v.v = v.z / 64;
            plane->vertices.push_back(v);
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // The grid holds (cells + 1) squared vertices, and 16-bit indices hold them only up to
            // 255 cells; 32 cells give 1089 vertices.
            const auto corner = static_cast<std::uint16_t>(row * (cells + 1) + column);
            const auto above = static_cast<std::uint16_t>(corner + cells + 1);
            // Clockwise seen from above, the side the game does not cull.
            plane->indices.insert(plane->indices.end(),
                                  {corner, above, static_cast<std::uint16_t>(above + 1), corner,
                                   static_cast<std::uint16_t>(above + 1), static_cast<std::uint16_t>(corner + 1)});
        }
    }
    // These counts are set from the vectors after filling, two triangles per square: 32 cells give
    // 2048 faces.
    plane->vertexCount = static_cast<int>(plane->vertices.size());
    plane->faceCount = static_cast<int>(plane->indices.size() / 3);
    return plane;
}

// SetUp and TearDown share this reset, so every test starts and ends with the same game, world and
// detail level.
void ResetGameplayGlobals()
{
    ResetGameState();
    ResetWorldState();
    detailLevel = 1;
}

} // namespace

void GameplayTest::SetUp()
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetGameplayGlobals();
    // The working folder is saved before the switch; TearDown switches back to it.
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    // At most sizeof startDirectory - 1 bytes are copied, so a longer path is cut short and the
    // last byte is left unwritten.
    std::strncpy(startDirectory, dir.Path().c_str(), sizeof startDirectory - 1);
    ASSERT_TRUE(recording.Open());
    SetClock(&clock);
    // The frame tick is taken after SetClock, so the first frame's time is measured from the
    // fixture's clock.
    frameClock.lastFrameTick = timeGetTime();

    const std::int32_t name[kNameLength] = {1, 2, 3, 4, 5};
    CreateProfile(0, name);
    SelectProfile(0);
    // This difficulty also picks the Board/<difficulty>/ folder that WriteTextBoard writes into.
    SetDifficulty(1);

    ASSERT_TRUE(AddStandInObjects(dir.Path(), 1));
    BuildSineTable();
}

// Globals are reset before the recording closes and before the working folder is switched back.
void GameplayTest::TearDown()
{
    ResetGameplayGlobals();
    recording.Close();
    std::filesystem::current_path(previousFolder);
    ResetRenderGlobals();
    ResetPlatformState();
}

// Builds a board from up to 12 rows of 12 letters, one letter per cell, with fixed default
// settings. Those defaults include a 60-unit timeout, no sinking limit, the level 1 enemies and
// fog from 600 to 1400.
BoardDescription GameplayTest::SmallBoard(const std::vector<std::string>& map)
{
    BoardDescription board;
    board.platformLifeTime = 10;
    board.platformBreakTime = 5;
    board.maxDisabledPlatforms = 0;
    board.platformObjectName = "Floe";
    board.movePlatformObjectName = "MovingFloe";
    board.levelTimeout = 60;
    board.enemies[0] = {0, "L1_ENEMY1", 5, 40, 89, 0, 22, 0.5f, 89, 114};
    board.enemies[1] = {0, "L1_ENEMY2", 5, 60, 85, 0, 47, 0.0f, 90, 114};
    board.waterColor[1] = 40;
    board.waterColor[2] = 90;
    board.waterColor[3] = 140;
    board.fogStart = 600;
    board.fogEnd = 1400;
    // Rows past the twelfth and letters past the twelfth column are ignored. A short row only
    // fails the check above, and its remaining cells keep the BoardDescription defaults.
    for (int row = 0; row < 12 && row < static_cast<int>(map.size()); ++row) {
        EXPECT_EQ(map[static_cast<std::size_t>(row)].size(), 12u) << "map row " << row;
        for (int column = 0; column < 12 && column < static_cast<int>(map[static_cast<std::size_t>(row)].size());
             ++column)
            board.map[static_cast<std::size_t>(12 * row + column)] = static_cast<unsigned char>(
                map[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    }
    board.keysRead = kBoardHeaderKeys;
    board.cellsRead = kBoardCells;
    return board;
}

void GameplayTest::WriteTextBoard(const BoardDescription& board, int number)
{
    std::string text, error;
    ASSERT_TRUE(FormatTextBoard(board, text, error)) << error;
    // For example, difficulty 1 and board 3 give Board/1/Board3.txt, inside the temporary folder.
    Write("Board/" + std::to_string(Difficulty()) + "/Board" + std::to_string(number) + ".txt", text);
}

void GameplayTest::LoadTextBoard(const BoardDescription& board, int number)
{
    WriteTextBoard(board, number);
    LoadBoard(number);
}

// Each frame advances the clock by `milliseconds` and sets the frame time, tick and number by
// hand. It then empties the draw lists and the recorder and runs one playing update. If play was
// running at the start, the loop stops as soon as play ends. Otherwise it runs all `count` frames.
void GameplayTest::RunFrames(int count, int milliseconds)
{
    const bool wasPlaying = gameFlow.gameState == GS_PLAYING;
    for (int i = 0; i < count; ++i) {
        clock.Advance(static_cast<DWORD>(milliseconds));
        frameClock.frameTime = milliseconds;
        frameClock.lastFrameTick = timeGetTime();
        ++frameClock.frameNumber;
        ClearFrameLists();
        GetGraphicsRecorder().Clear();
        UpdatePlaying();
        // A level that ended leaves play; the next frame is not a play frame.
        if (wasPlaying && gameFlow.gameState != GS_PLAYING)
            return;
    }
}

void GameplayTest::WriteWater(int pictures, bool fallback)
{
    std::string text, error;
    // The mesh is a 4000-unit plane of 32 by 32 squares, written as a text mesh under OBX/.
    ASSERT_TRUE(FormatTextMesh(*WaterPlane(4000, 32), {{""}}, text, error)) << error;
    Write(std::string("OBX/") + kWaterFile, text);
    ObjectDefinition definition;
    definition.name = "WATER";
    definition.meshFile = kWaterFile;
    // A class that stays loaded from level to level, as the water does.
    definition.classId = 6;
    objectDefinitions.push_back(definition);

    std::vector<FolderFileEntry> entries;
    // Each picture is one phase further on, so stepping through them moves the ripples by one
    // texel. All of them are packed into the WATER.ff archive.
    for (int i = 0; i < pictures; ++i)
        entries.push_back({"water" + std::to_string(i) + ".png", WaterPicture(i, true)});
    std::string archive;
    ASSERT_TRUE(EncodeFolderFile(entries, archive, error)) << error;
    Write("Textures/WATER.ff", archive);
    if (fallback)
        Write("Textures/Water.bmp", WaterPicture(0, false));
}

// Difficulty lives on profile 0, the profile that SetUp creates and selects.
void GameplayTest::SetDifficulty(int difficulty) { profiles[0].difficulty = difficulty; }

int GameplayTest::Difficulty() const { return profiles[0].difficulty; }
