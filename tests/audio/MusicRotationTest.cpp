// The game's two pieces: the menu piece at start-up and the check of every
// frame that starts the fitting piece when none plays.
#include "AudioTestSupport.h"

#include "audio/Music.h"
#include "audio/Sound.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// The game piece at half level, the menu piece at a quarter.
const std::vector<std::uint8_t>& GamePiece()
{
    // Both pieces are 4 s of stereo. Amplitude 0.5 peaks near 16384 and 0.25 near 8192, which
    // Playing's thresholds of 12000 and 4000 tell apart.
    static const auto piece = EncodeTone(4 * 22050, 2, 22050, 0.5);
    return piece;
}

const std::vector<std::uint8_t>& MenuPiece()
{
    static const auto piece = EncodeTone(4 * 22050, 2, 22050, 0.25);
    return piece;
}

enum class Heard { Nothing, Game, Menu };

class MusicRotationTest : public SoundTest {
protected:
    void TearDown() override
    {
        // The music thread is stopped before the pieces are freed and before sound shuts down.
        musicThread.Stop();
        FreeMusic();
        SoundTest::TearDown();
    }

    bool StartWithPieces()
    {
        // Both entries have empty definition names and are found by their archive entry names.
        return StartSound({{"", "MUSIC.OGG", 1.0f, GamePiece()}, {"", "MUSICMENU.OGG", 1.0f, MenuPiece()}});
    }

    // Which piece the device plays now, told by its level.
    Heard Playing()
    {
        // Pulls 2000 frames and ignores the first 500. A game-piece peak near 16384 is above
        // 12000, and a menu-piece peak near 8192 falls between 4000 and 12000.
        const int peak = PeakOf(Pump(2000), 0, 500, 2000);
        if (peak > 12000)
            return Heard::Game;
        return peak > 4000 ? Heard::Menu : Heard::Nothing;
    }
};

} // namespace

TEST_F(MusicRotationTest, StartUpCopiesBothPiecesAndPlaysTheMenuPiece)
{
    ASSERT_TRUE(StartWithPieces());
    LoadMusic();
    ASSERT_TRUE(gameMusic && menuMusic);
    EXPECT_EQ(gameMusic->size, static_cast<std::int32_t>(GamePiece().size()));
    EXPECT_EQ(menuMusic->size, static_cast<std::int32_t>(MenuPiece().size()));
    EXPECT_EQ(musicThread.IsRunning(), 1);
    EXPECT_EQ(Playing(), Heard::Menu);
}

TEST_F(MusicRotationTest, WithSoundOffOrWithoutTheMenuPieceNothingStarts)
{
    // StartSound has not run yet, so sound is off and LoadMusic loads neither piece.
    LoadMusic();
    EXPECT_FALSE(gameMusic || menuMusic) << "sound is off";

    ASSERT_TRUE(StartSound({{"", "MUSIC.OGG", 1.0f, GamePiece()}}));
    LoadMusic();
    EXPECT_TRUE(gameMusic);
    EXPECT_FALSE(menuMusic);
    EXPECT_EQ(musicThread.IsRunning(), 0);
    // Even on a level frame, the rotation starts nothing while the menu piece is missing.
    RotateMusic(0, 30, true);
    EXPECT_EQ(musicThread.IsRunning(), 0) << "the rotation needs both pieces";
}

struct RotationCase {
    const char* what;
    std::int64_t frameNumber;
    std::int64_t framesPerSecond;
    bool levelMusic;
    Heard heard;
};

void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.what; }

class MusicRotationCaseTest : public MusicRotationTest, public testing::WithParamInterface<RotationCase> {};

TEST_P(MusicRotationCaseTest, StartsTheFittingPieceOnItsFrames)
{
    const RotationCase c = GetParam();
    ASSERT_TRUE(StartWithPieces());
    LoadMusic();
    // Stops the menu piece that LoadMusic started, so RotateMusic finds nothing playing.
    musicThread.Stop();
    RotateMusic(c.frameNumber, c.framesPerSecond, c.levelMusic);
    EXPECT_EQ(Playing(), c.heard) << c.what;
}

// At 30 frames per second, frames 0 and 80 start a piece and frame 41 does not. With a rate of 0,
// frame 20 still starts the menu piece.
INSTANTIATE_TEST_SUITE_P(Frames, MusicRotationCaseTest,
                         testing::Values(RotationCase{"level", 0, 30, true, Heard::Game},
                                         RotationCase{"menus", 80, 30, false, Heard::Menu},
                                         RotationCase{"between checks", 41, 30, true, Heard::Nothing},
                                         RotationCase{"no frame rate yet", 20, 0, false, Heard::Menu}),
                         CaseName());

TEST_F(MusicRotationTest, APlayingPieceIsLeftAlone)
{
    ASSERT_TRUE(StartWithPieces());
    LoadMusic();
    // The menu piece from LoadMusic is still playing, so a level frame does not replace it with
    // the game piece.
    RotateMusic(0, 30, true);
    EXPECT_EQ(Playing(), Heard::Menu);
}
