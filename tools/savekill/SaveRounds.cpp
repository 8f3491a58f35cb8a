/*
 * Makes the contents of every save round from its number alone and recognises them again.
 * FillRound puts round N into the game's in-memory profiles, high scores and display setup for the
 * game's writers to save. The Expected functions build the same round's bytes on their own, and
 * each Round function reads the round number back from a fixed place in a file, then accepts it
 * only if the whole file equals that round's bytes. MemoryHolds checks what the game's readers
 * loaded against the same makers.
 */
#include "tools/savekill/SaveRounds.h"

#include "state/DisplaySetup.h"
#include "state/HighScores.h"
#include "state/Profiles.h"

#include <cstring>

namespace {

// Name codes stay within 1 to 26, never 0, and shift with the slot so that slots differ; for
// example, round 40 gives difficulty 1, level 5, checkpoint level 4 and checkpoint score 20.
UserProfile ProfileOf(std::int32_t round, int slot)
{
    UserProfile profile;
    for (int i = 0; i < kNameLength; ++i)
        profile.nameCodes[i] = 1 + (slot + i) % 26;
    profile.difficulty = round % 3;
    profile.level = 1 + round % 36;
    profile.score = round;
    profile.lives = 1 + slot;
    profile.checkpointLevel = round % 36;
    profile.checkpointScore = round / 2;
    profile.checkpointLives = slot;
    return profile;
}

HighScoreEntry ScoreOf(std::int32_t round, int place)
{
    HighScoreEntry entry;
    for (int i = 0; i < kNameLength; ++i)
        entry.nameCodes[i] = 1 + (place * 3 + i) % 26;
    // Scores fall by one per place below round * 8 + kHighScoresShown, so the list is in falling
    // order and no two places tie.
    entry.score = round * 8 + (kHighScoresShown - place);
    return entry;
}

DisplaySetup SetupOf(std::int32_t round) { return {round, round % 3, round % 11, (round / 11) % 11}; }

// Little-endian, the byte at offset + 3 being the highest; the bytes 05 00 00 00 give 5. The
// caller must have checked that four bytes remain.
std::int32_t IntAt(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(value);
}

// Lowest byte first, matching IntAt, so IntAt of what AppendInt wrote gives back the same value.
void AppendInt(std::string& bytes, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i) & 0xFF);
}

// The bytes round `round` writes: the layouts of "gu.gam", "hs.ils" and
// "gmstp.il2", written out here independently of the game's writers.
std::string ExpectedProfiles(std::int32_t round)
{
    std::string bytes;
    for (int slot = 0; slot < kProfileCount; ++slot) {
        const UserProfile p = ProfileOf(round, slot);
        for (std::int32_t code : p.nameCodes)
            AppendInt(bytes, code);
        for (std::int32_t field : {p.difficulty, p.difficulty, p.level, p.score, p.lives, p.checkpointLevel,
                                   p.checkpointScore, p.checkpointLives})
            AppendInt(bytes, field);
    }
    // The current user closes the file, the same value FillRound puts in profileState.
    AppendInt(bytes, round % kProfileCount);
    return bytes;
}

std::string ExpectedHighScores(std::int32_t round)
{
    std::string bytes;
    for (int place = 0; place < kHighScoresShown; ++place) {
        const HighScoreEntry entry = ScoreOf(round, place);
        for (std::int32_t code : entry.nameCodes)
            AppendInt(bytes, code);
        AppendInt(bytes, entry.score);
    }
    return bytes;
}

std::string ExpectedSetup(std::int32_t round)
{
    const DisplaySetup setup = SetupOf(round);
    std::string bytes;
    for (std::int32_t field : {setup.modeIndex, setup.detailLevel, setup.musicVolumeStep, setup.soundVolumeStep})
        AppendInt(bytes, field);
    return bytes;
}

// The whole file must equal the guessed round's bytes, so a torn, cut short or mixed file fails
// even when its round field reads well.
std::optional<std::int32_t> Matching(std::int32_t round, const std::string& bytes,
                                     std::string (*expected)(std::int32_t))
{
    if (expected(round) == bytes)
        return round;
    return std::nullopt;
}

} // namespace

void FillRound(std::int32_t round)
{
    for (int slot = 0; slot < kProfileCount; ++slot)
        profiles[slot] = ProfileOf(round, slot);
    // ExpectedProfiles and MemoryHolds expect the same current user.
    profileState.currentUser = round % kProfileCount;
    highScores.clear();
    for (int place = 0; place < kHighScoresShown; ++place)
        highScores.push_back(ScoreOf(round, place));
    displaySetup = SetupOf(round);
}

std::optional<std::int32_t> ProfilesRound(const std::string& bytes)
{
    // The score of slot 0 names the round; the rest must agree with it.
    if (bytes.size() < 36)
        return std::nullopt;
    return Matching(IntAt(bytes, 32), bytes, ExpectedProfiles);
}

std::optional<std::int32_t> HighScoresRound(const std::string& bytes)
{
    if (bytes.size() < 24)
        return std::nullopt;
    // Place 0 scores round * 8 + kHighScoresShown. If ten places are shown, round 7 gives 66, and
    // (66 - 10) / 8 = 7.
    return Matching((IntAt(bytes, 20) - kHighScoresShown) / 8, bytes, ExpectedHighScores);
}

std::optional<std::int32_t> SetupRound(const std::string& bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    // The first int of the setup file is taken as the round.
    return Matching(IntAt(bytes, 0), bytes, ExpectedSetup);
}

bool MemoryHolds(std::int32_t profilesRound, std::int32_t highScoresRound, std::int32_t setupRound)
{
    const DisplaySetup setup = SetupOf(setupRound);
    // The size check comes before indexing, so a short list read from disk fails here and is never
    // read past its end.
    if (std::memcmp(&displaySetup, &setup, sizeof setup) != 0 ||
        profileState.currentUser != profilesRound % kProfileCount || highScores.size() < kHighScoresShown)
        return false;
    for (int slot = 0; slot < kProfileCount; ++slot) {
        const UserProfile expected = ProfileOf(profilesRound, slot);
        if (std::memcmp(&profiles[slot], &expected, sizeof expected) != 0)
            return false;
    }
    for (int place = 0; place < kHighScoresShown; ++place) {
        const HighScoreEntry expected = ScoreOf(highScoresRound, place);
        if (std::memcmp(&highScores[static_cast<std::size_t>(place)], &expected, sizeof expected) != 0)
            return false;
    }
    return true;
}
