/*
 * Keeps the fixed table of player profiles and the current user, and loads and saves them as
 * gu.gam. Each profile is one record of little-endian int32 fields, and one more int32 after the
 * records names the current user. ReadProfiles clears the table and keeps only records whose names
 * are non-empty and drawable. It then tells the game-state host whether a valid current user was
 * read, which sets the main menu's Continue entry. WriteProfiles saves only while a user is
 * selected.
 */
#include "app/state/Profiles.h"
#include "app/state/BinaryIO.h"
#include "app/state/GameState.h"
#include "platform/Files.h"

#include <string>

namespace {

constexpr const char* kProfilesFile = "gu.gam";

// Reads one record in file order; false on a short read. The difficulty is
// stored twice and the second copy wins.
bool ReadRecord(FILE* file, UserProfile& profile)
{
    // The name codes come first, kNameLength int32 values, followed by the eight fixed fields.
    for (std::int32_t& code : profile.nameCodes)
        if (!ReadInt32(file, code))
            return false;
    return ReadInt32(file, profile.difficulty) && ReadInt32(file, profile.difficulty) &&
           ReadInt32(file, profile.level) && ReadInt32(file, profile.score) &&
           ReadInt32(file, profile.lives) && ReadInt32(file, profile.checkpointLevel) &&
           ReadInt32(file, profile.checkpointScore) && ReadInt32(file, profile.checkpointLives);
}

void AppendRecord(std::string& bytes, const UserProfile& profile)
{
    for (std::int32_t code : profile.nameCodes)
        AppendInt32(bytes, code);
    AppendInt32(bytes, profile.difficulty);
    // The difficulty is written twice to keep the layout that ReadRecord expects.
    AppendInt32(bytes, profile.difficulty);
    AppendInt32(bytes, profile.level);
    AppendInt32(bytes, profile.score);
    AppendInt32(bytes, profile.lives);
    AppendInt32(bytes, profile.checkpointLevel);
    AppendInt32(bytes, profile.checkpointScore);
    AppendInt32(bytes, profile.checkpointLives);
}

// Whether every code is one the letter glyphs can show.
bool IsNameDrawable(const std::int32_t (&nameCodes)[kNameLength])
{
    for (std::int32_t code : nameCodes)
        if (code < 0 || code >= kNameCodeCount)
            return false;
    return true;
}

} // namespace

UserProfile profiles[kProfileCount];
std::int32_t currentUser = -1;

bool IsNameEmpty(const std::int32_t (&nameCodes)[kNameLength])
{
    // The sum is taken with 32-bit wrap-around, as the file's reader always did.
    std::uint32_t sum = 0;
    // For example, codes that are all 0 sum to 0 and count as empty, and a name made of codes 1
    // and -1 also sums to 0.
    for (std::int32_t code : nameCodes)
        sum += static_cast<std::uint32_t>(code);
    return sum == 0;
}

void ReadProfiles()
{
    // Every slot is cleared first, so a missing or short file leaves free slots and no current
    // user.
    for (UserProfile& profile : profiles)
        profile = UserProfile{};
    currentUser = -1;

    FILE* file = OpenFile(kProfilesFile, "rb");
    if (!file)
        return;
    bool complete = true;
    for (UserProfile& profile : profiles) {
        // A record cut off by the end of the file, without a name or with
        // letters that have no glyph leaves its slot free.
        UserProfile record;
        if (!ReadRecord(file, record)) {
            complete = false;
            break;
        }
        // A record that fails the checks still uses up its bytes, so the records after it stay in
        // their places.
        if (!IsNameEmpty(record.nameCodes) && IsNameDrawable(record.nameCodes))
            profile = record;
    }
    std::int32_t current = -1;
    // The current-user index is read only when every record was complete. An index outside 0 to
    // kProfileCount - 1 gives no current user, and the host is told it is invalid.
    if (complete && ReadInt32(file, current)) {
        const bool valid = current >= 0 && current < kProfileCount;
        currentUser = valid ? current : -1;
        if (CurrentGameStateHost().profilesRead)
            CurrentGameStateHost().profilesRead(valid);
    }
    std::fclose(file);
}

void WriteProfiles()
{
    // With no user selected nothing is written, and the file on disk keeps its previous contents.
    if (currentUser < 0 || currentUser >= kProfileCount)
        return;
    std::string bytes;
    for (const UserProfile& profile : profiles)
        AppendRecord(bytes, profile);
    AppendInt32(bytes, currentUser);
    WriteFileAtomically(kProfilesFile, bytes.data(), bytes.size());
}

void CreateProfile(int slot, const std::int32_t (&nameCodes)[kNameLength])
{
    if (slot < 0 || slot >= kProfileCount)
        return;
    UserProfile& profile = profiles[slot];
    for (int i = 0; i < kNameLength; ++i)
        profile.nameCodes[i] = nameCodes[i];
    // A new profile starts at difficulty 1, board 1, no score and three lives. Its checkpoint
    // fields keep whatever the slot held.
    profile.difficulty = 1;
    profile.level = 1;
    profile.score = 0;
    profile.lives = 3;
}

void DeleteProfile(int slot)
{
    if (slot < 0 || slot >= kProfileCount)
        return;
    profiles[slot] = UserProfile{};
    // Deleting the current user's slot leaves no current user, so CurrentProfile returns null
    // until another is selected.
    if (currentUser == slot)
        currentUser = -1;
}

// The slot is stored unchecked; CurrentProfile and WriteProfiles treat an out-of-range value as no
// user.
void SelectProfile(int slot) { currentUser = slot; }

UserProfile* CurrentProfile()
{
    return currentUser >= 0 && currentUser < kProfileCount ? &profiles[currentUser] : nullptr;
}
