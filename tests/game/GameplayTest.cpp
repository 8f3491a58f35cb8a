#include "GameplayTest.h"

#include "app/state/GameState.h"
#include "app/PlayingFrame.h"
#include "app/state/Profiles.h"
#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/Level.h"
#include "game/PlacementSeed.h"
#include "platform/PlatformState.h"
#include "platform/GameRandom.h"
#include "render/BackgroundObjects.h"
#include "render/device/DetailLevel.h"
#include "render/device/DrawLists.h"
#include "render/device/RenderDevice.h"
#include "render/device/RenderGlobals.h"
#include "render/Water.h"
#include "resources/ObjectDefinitions.h"
#include "resources/ResourceState.h"
#include "scene/DynamicLink.h"
#include "scene/SceneMaps.h"
#include "tools/autoplay/StandInObjects.h"
#include "tools/boardfiles/BoardWriters.h"

#include <cstring>

namespace {

void ResetGameplayGlobals()
{
    ResetLevelState();
    ClearBackgroundObjects();
    DeleteAllModelsAndMeshes();
    ResetResourceState();
    ClearFrameLists();
    SetDynamicObjectHooks({});
    SetCurrentVertexBuffer(nullptr);
    ResetGameFlow();
    for (UserProfile& profile : profiles)
        profile = UserProfile{};
    currentUser = -1;
    detailLevel = 1;
    placementSeed = 0;
    SetGameRandState(1);
    SetWaterLevel(-9.0f);
    waterColor = 0xFFFFFFFF;
}

} // namespace

void GameplayTest::SetUp()
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetGameplayGlobals();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    std::strncpy(startDirectory, dir.Path().c_str(), sizeof startDirectory - 1);
    ASSERT_TRUE(recording.Open());
    SetClock(&clock);
    lastFrameTick = timeGetTime();

    const std::int32_t name[kNameLength] = {1, 2, 3, 4, 5};
    CreateProfile(0, name);
    SelectProfile(0);
    SetDifficulty(1);

    ASSERT_TRUE(AddStandInObjects(dir.Path(), 1));
    BuildSineTable();
}

void GameplayTest::TearDown()
{
    ResetGameplayGlobals();
    recording.Close();
    std::filesystem::current_path(previousFolder);
    ResetRenderGlobals();
    ResetPlatformState();
}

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
    for (int row = 0; row < 12 && row < static_cast<int>(map.size()); ++row) {
        EXPECT_EQ(map[static_cast<std::size_t>(row)].size(), 12u) << "map row " << row;
        for (int column = 0; column < 12 && column < static_cast<int>(map[static_cast<std::size_t>(row)].size());
             ++column)
            board.map[static_cast<std::size_t>(12 * row + column)] =
                static_cast<unsigned char>(map[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    }
    board.keysRead = kBoardHeaderKeys;
    board.cellsRead = kBoardCells;
    return board;
}

void GameplayTest::WriteTextBoard(const BoardDescription& board, int number)
{
    std::string text, error;
    ASSERT_TRUE(FormatTextBoard(board, text, error)) << error;
    Write("Board/" + std::to_string(Difficulty()) + "/Board" + std::to_string(number) + ".txt", text);
}

void GameplayTest::LoadTextBoard(const BoardDescription& board, int number)
{
    WriteTextBoard(board, number);
    LoadBoard(number);
}

void GameplayTest::RunFrames(int count, int milliseconds)
{
    const bool wasPlaying = gameState == GS_PLAYING;
    for (int i = 0; i < count; ++i) {
        clock.Advance(static_cast<DWORD>(milliseconds));
        frameTime = milliseconds;
        lastFrameTick = timeGetTime();
        ++frameNumber;
        ClearFrameLists();
        GetGraphicsRecorder().Clear();
        UpdatePlaying();
        // A level that ended leaves play; the next frame is not a play frame.
        if (wasPlaying && gameState != GS_PLAYING)
            return;
    }
}

void GameplayTest::SetDifficulty(int difficulty) { profiles[0].difficulty = difficulty; }

int GameplayTest::Difficulty() const { return profiles[0].difficulty; }
