// A board recorded while the autoplayer plays it, headless on the virtual
// clock, and played back: the same frames and the same save files; a
// changed input stops at the frame it changes, a changed board collection
// before the first frame.
#include "app/AppReset.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"
#include "state/GameState.h"
#include "game/BoardFile.h"
#include "platform/PlatformState.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/RenderGlobals.h"
#include "resources/ObjectDefinitions.h"
#include "resources/ResourceState.h"
#include "support/TempDir.h"
#include "tools/autoplay/StandInObjects.h"
#include "tools/boardfiles/BoardWriters.h"
#include "tools/databuilder/encode/DdsWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The hero by the delivery cells, a few fish on the floes above him.
const char* const kField[] = {
    "000000000000", "000000000000", "000000000000", "000000000000", "000000000000", "000000000000",
    "000111F10000", "000F11110000", "000011110000", "0000111H0000", "0000IIII0000", "000000000000",
};

// The map is filled row by row, so the 'H' in row 9, column 7 lands at index 12 * 9 + 7 = 115.
BoardDescription TinyBoard()
{
    BoardDescription board;
    board.platformLifeTime = 10;
    board.platformBreakTime = 5;
    board.platformObjectName = "Floe";
    board.movePlatformObjectName = "MovingFloe";
    board.levelTimeout = 60;
    board.fishesToTake = 2;
    board.fogStart = 600;
    board.fogEnd = 1400;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column)
            board.map[static_cast<std::size_t>(12 * row + column)] = static_cast<unsigned char>(kField[row][column]);
    board.keysRead = kBoardHeaderKeys;
    board.cellsRead = kBoardCells;
    return board;
}

// Clears every global group the game touches, so nothing carries over between recording, playback
// and the next test.
void ResetGame()
{
    ResetPlatformState();
    ResetGraphicsHooks();
    ResetRenderGlobals();
    ResetResourceState();
    ResetAppState();
}

// A fresh process as far as the game can tell, with the stand-ins'
// definitions (kept in memory only) made again.
void ForgetTheLastRun(const std::filesystem::path& folder)
{
    ResetGame();
    ASSERT_TRUE(AddStandInObjects(folder, CLASS_ID_OTHER, StandInFrames::HeroAndWife));
}

class ReplayRunTest : public testing::Test {
protected:
    // The working directory becomes the temporary folder, so the game's relative data and save
    // paths land there. The menu pictures are written as loose files because the menus need them.
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        const std::string picture = EncodeDds(Image(4, 4, Hex(0xFFFFFF)), DdsFormat::A4R4G4B4);
        for (const char* name : {"MOUSECURSOR.DDS", "MAINMENU.DDS", "MAINMENU2.DDS"})
            dir.Write(std::string("Textures/") + name, picture);
        WriteBoards(TinyBoard());
    }
    // Resets before restoring the directory, so nothing from a stopped run outlives the folder.
    void TearDown() override
    {
        ResetGame();
        std::filesystem::current_path(previous);
    }

    // Boards 1 and 2 of the easy set.
    void WriteBoards(const BoardDescription& board)
    {
        std::string record, error;
        ASSERT_TRUE(EncodeBinaryBoard(board, record, error)) << error;
        dir.Write("Board/0/Boards.bd", record + record);
    }

    // Any earlier run is forgotten first, so the recording starts with no save files. A failed
    // EXPECT still returns the default Replay, which the caller's assertions then reject.
    Replay Record()
    {
        ForgetTheLastRun(dir.Path());
        const std::string path = (dir.Path() / "run.replay").string();
        EXPECT_EQ(RecordGame(path, "0 1", RecordOptions{0}), 0);
        Replay replay;
        std::string error;
        EXPECT_TRUE(ReadReplayFile(path, replay, error)) << error;
        return replay;
    }

    // Playback gets the same fresh state as recording. Otherwise, globals left by Record would
    // make frames differ.
    ReplayResult PlayBack(const Replay& replay)
    {
        ForgetTheLastRun(dir.Path());
        return RunReplay(replay, ReplayMode::Headless);
    }

    TempDir dir;
    std::filesystem::path previous;
};

} // namespace

TEST_F(ReplayRunTest, APlayedBoardReplaysToTheSameFramesAndSaveFiles)
{
    const Replay replay = Record();
    // A name typed, the board won, the next one begun.
    ASSERT_GT(replay.end.frames, 100u);
    EXPECT_EQ(replay.end.last.levelNumber, 2);
    EXPECT_GT(replay.end.last.score, 0);
    ASSERT_TRUE(replay.end.saves[0]);
    EXPECT_EQ(replay.end.saves[0]->size(), 420u);
    // No save slot 0 existed at the start, since setup writes only pictures and boards.
    EXPECT_FALSE(replay.start.saves[0]);
    EXPECT_TRUE(replay.start.boards[0].present);

    const ReplayResult result = PlayBack(replay);
    EXPECT_TRUE(result.matched) << result.problem;
    EXPECT_EQ(result.frames, replay.end.frames);
}

TEST_F(ReplayRunTest, AMissingMoveIsReportedAtTheFrameItWouldHaveMade)
{
    Replay replay = Record();
    // The first arrow the autoplayer held down in play, taken away.
    const auto play = std::find_if(replay.items.begin(), replay.items.end(), [](const ReplayItem& item) {
        return item.kind == ReplayItemKind::Frame && item.check.gameState == GS_PLAYING;
    });
    const auto firstMove = std::find_if(play, replay.items.end(), [](const ReplayItem& item) {
        return item.kind == ReplayItemKind::Key && item.a == 1 && item.code >= VK_LEFT && item.code <= VK_DOWN;
    });
    ASSERT_NE(firstMove, replay.items.end());
    // The frames before the removed key still match. The first frame after it is framesBefore + 1,
    // where the hero position should differ and playback stops.
    const auto framesBefore = std::count_if(replay.items.begin(), firstMove,
                                            [](const ReplayItem& item) { return item.kind == ReplayItemKind::Frame; });
    replay.items.erase(firstMove);

    const ReplayResult result = PlayBack(replay);
    EXPECT_FALSE(result.matched);
    EXPECT_NE(result.problem.find("at frame " + std::to_string(framesBefore + 1) + ": hero"), std::string::npos)
        << result.problem;
    EXPECT_EQ(result.frames, static_cast<std::uint32_t>(framesBefore + 1));
}

TEST_F(ReplayRunTest, ChangedBoardsAreReportedBeforeAnythingIsPlayed)
{
    const Replay replay = Record();
    BoardDescription changed = TinyBoard();
    // A one-second change alters the board file's bytes. The mismatch is caught before frame 0 is
    // played.
    changed.levelTimeout = 61;
    WriteBoards(changed);
    const ReplayResult result = PlayBack(replay);
    EXPECT_FALSE(result.matched);
    EXPECT_EQ(result.frames, 0u);
    EXPECT_NE(result.problem.find("Board/0/Boards.bd changed"), std::string::npos) << result.problem;
}

TEST_F(ReplayRunTest, ChangedSaveFilesAtTheEndAreReported)
{
    Replay replay = Record();
    ASSERT_TRUE(replay.end.saves[0]);
    (*replay.end.saves[0])[416] ^= 1; // the current user
    const ReplayResult result = PlayBack(replay);
    EXPECT_FALSE(result.matched);
    EXPECT_NE(result.problem.find("gu.gam"), std::string::npos) << result.problem;
}
