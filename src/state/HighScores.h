#pragma once
// The high-score table kept in "hs.ils": best first, eight shown and saved.
#include "state/Profiles.h"

#include <vector>

struct HighScoreEntry {
    std::int32_t nameCodes[kNameLength] = {0, 0, 0, 0, 0};
    std::int32_t score = 0;
};

constexpr int kHighScoresShown = 8;

extern std::vector<HighScoreEntry> highScores;

// Inserted after every entry with a higher or equal score.
void AddHighScore(const std::int32_t (&nameCodes)[kNameLength], std::int32_t score);
// How many leading entries score at least `score`; below 8 earns an entry.
int HighScoreRank(std::int32_t score);

void ReadHighScores();
// False when the file could not be written.
bool WriteHighScores(SaveMode mode = SaveMode::Always);
