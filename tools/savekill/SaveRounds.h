#pragma once
// Rounds of saving: round N puts contents made from N into the profiles,
// the high scores and the display setup, so that a file tells which round
// wrote it and whether it is whole.
#include <cstdint>
#include <optional>
#include <string>

// Fills the in-memory profiles, high scores and setup from `round`.
void FillRound(std::int32_t round);

// The round whose contents the file's bytes are, whole and exactly; nothing
// for bytes that are no round's (torn, cut short, mixed).
std::optional<std::int32_t> ProfilesRound(const std::string& bytes);
std::optional<std::int32_t> HighScoresRound(const std::string& bytes);
std::optional<std::int32_t> SetupRound(const std::string& bytes);

// Whether what the game's readers took into memory is what the rounds wrote,
// file by file.
bool MemoryHolds(std::int32_t profilesRound, std::int32_t highScoresRound, std::int32_t setupRound);
