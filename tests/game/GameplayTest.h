#pragma once
// Fixture of the gameplay tests: a private working folder that is also the
// start directory, a recording device as the renderer's device, an object
// definition with a small animated model for every object the gameplay
// creates, the virtual clock, the game's random generator at its start, a
// selected profile of a chosen difficulty, and helpers that turn a 12-line
// map into a loaded board and run frames of play.
#include "game/BoardFile.h"
#include "platform/Clock.h"
#include "render/Water.h"
#include "support/RecordingDevice.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class GameplayTest : public testing::Test {
public:
    // A board with the header values of a small test board: 60 s level,
    // 10 s floe life, 5 s under water, no sinking (MaxDisabledPlatforms 0),
    // no quota, no enemies or bonuses beyond the map, floes "Floe" and
    // "MovingFloe", enemies "L1_ENEMY1" and "L1_ENEMY2". Row 0 of `map`
    // comes first; each line holds 12 letters.
    static BoardDescription SmallBoard(const std::vector<std::string>& map);

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the working folder and returns its full path.
    std::string Write(const std::string& relative, const std::string& contents)
    {
        return dir.Write(relative, contents);
    }

    // Writes `board` as "Board<number>.txt" of the profile's difficulty.
    void WriteTextBoard(const BoardDescription& board, int number = 1);
    // Writes it and loads it with LoadBoard.
    void LoadTextBoard(const BoardDescription& board, int number = 1);
    void LoadMap(const std::vector<std::string>& map) { LoadTextBoard(SmallBoard(map)); }

    // The water of the test boards, for CreateWater: a flat plane 4000 units
    // wide, in squares of 125, from the definition "WATER", the first `pictures` water pictures
    // in the water archive and, when `fallback`, the loose fallback picture.
    // Each picture is grey ripples of its own phase, around the brightness
    // that the water's doubled tint keeps.
    void WriteWater(int pictures = WATER_PICTURE_COUNT, bool fallback = true);

    // `count` frames of play of `milliseconds` each: the frame clock, then
    // the in-play frame (world update, hero, wife, level end).
    void RunFrames(int count, int milliseconds = 40);

    // Difficulty of the selected profile (0..2), 1 unless a test changes it.
    void SetDifficulty(int difficulty);
    int Difficulty() const;

    VirtualClock clock{100000};
    TempDir dir;

private:
    std::filesystem::path previousFolder;
    RecordingRenderDevice recording;
};
