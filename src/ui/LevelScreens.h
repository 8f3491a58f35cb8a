#pragma once
// The level intro shown before each board and the level-end screen after
// it: the won board's tally, game over, or the final splash after the last
// board.
#include <cstdint>

void EnterLevelIntro();
void UpdateLevelIntro();

void EnterLevelEnd();
void UpdateLevelEnd();
void LevelEndSpace();

// When the current intro began, by the millisecond clock.
extern unsigned levelIntroStart;

// The tally's steps: -1 waits for Space after game over or the last board;
// 0 shows the score; 1, 2 and 3 count up the time bonus, the enemies and
// the diamonds; 4 settles; 5 waits for Space; 6 leaves.
enum TallyStep : std::int32_t {
    TALLY_WAIT = -1,
    TALLY_SCORE = 0,
    TALLY_TIME = 1,
    TALLY_ENEMIES = 2,
    TALLY_DIAMONDS = 3,
    TALLY_SETTLE = 4,
    TALLY_DONE = 5,
    TALLY_LEAVE = 6,
};
extern std::int32_t tallyStep;
// lastFrameTick when the current step began.
extern std::uint64_t tallyStepTime;
