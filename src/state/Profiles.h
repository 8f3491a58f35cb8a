#pragma once
// The eight player profiles kept in "gu.gam", and which one is current.
#include "state/SaveFile.h"

#include <cstdint>

constexpr int kProfileCount = 8;
constexpr int kNameLength = 5;
// Letter codes of a name: 0 the blank, 1..26 A..Z.
constexpr int kNameCodeCount = 27;

// A name is five letter codes: 0 the blank, 1..26 the letters A..Z.
using NameCodes = std::int32_t[kNameLength];

struct UserProfile {
    std::int32_t nameCodes[kNameLength] = {0, 0, 0, 0, 0};
    std::int32_t difficulty = 1;
    std::int32_t level = 1;
    std::int32_t score = 0;
    std::int32_t lives = 3;
    std::int32_t checkpointLevel = -1;
    std::int32_t checkpointScore = -1;
    std::int32_t checkpointLives = -1;
};

struct ProfileState {
    UserProfile profiles[kProfileCount];
    // Index of the current profile, -1 when there is none.
    std::int32_t currentUser = -1;
};
extern ProfileState profileState;

// The fields under the names the rest of the game uses.
extern UserProfile (&profiles)[kProfileCount];

bool IsNameEmpty(const std::int32_t (&nameCodes)[kNameLength]);

void ReadProfiles();
// Writes only while a profile is current; otherwise the file stays as it is.
// False when the file could not be written.
bool WriteProfiles(SaveMode mode = SaveMode::Always);

void CreateProfile(int slot, const std::int32_t (&nameCodes)[kNameLength]);
void DeleteProfile(int slot);
void SelectProfile(int slot);

// The current profile, or nullptr.
UserProfile* CurrentProfile();
