/*
 * Reads, holds and writes the eight profiles and the current user. The file is eight 52-byte
 * records followed by the current index. A record is five name codes, the difficulty twice, then
 * level, score, lives and three checkpoint values. Reading starts from defaults and keeps only
 * records whose names are non-empty and drawable. The current index is reported to the host only
 * when every record and the index were read. Create, delete and select change memory only; saving
 * is a separate WriteProfiles call.
 */
#include "state/Profiles.h"
#include "platform/LittleEndian.h"
#include "state/GameState.h"
#include "state/SaveFile.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr const char* kProfilesFile = "gu.gam";

// Reads one record in file order; false on a short read. The difficulty is
// stored twice and the second copy wins.
bool ReadRecord(FILE* file, UserProfile& profile)
{
    for (std::int32_t& code : profile.nameCodes)
        if (!ReadLittleEndian(file, code))
            return false;
    return ReadLittleEndian(file, profile.difficulty) && ReadLittleEndian(file, profile.difficulty) &&
           ReadLittleEndian(file, profile.level) && ReadLittleEndian(file, profile.score) &&
           ReadLittleEndian(file, profile.lives) && ReadLittleEndian(file, profile.checkpointLevel) &&
           ReadLittleEndian(file, profile.checkpointScore) && ReadLittleEndian(file, profile.checkpointLives);
}

void AppendRecord(std::string& bytes, const UserProfile& profile)
{
    for (std::int32_t code : profile.nameCodes)
        AppendLittleEndian(bytes, code);
    // Written twice so that each record keeps its 52-byte layout, which ReadRecord expects.
    AppendLittleEndian(bytes, profile.difficulty);
    AppendLittleEndian(bytes, profile.difficulty);
    AppendLittleEndian(bytes, profile.level);
    AppendLittleEndian(bytes, profile.score);
    AppendLittleEndian(bytes, profile.lives);
    AppendLittleEndian(bytes, profile.checkpointLevel);
    AppendLittleEndian(bytes, profile.checkpointScore);
    AppendLittleEndian(bytes, profile.checkpointLives);
}

// Whether every code is one the letter glyphs can show.
bool IsNameDrawable(const std::int32_t (&nameCodes)[kNameLength])
{
    // Codes 0..26 pass; a negative code or one of 27 and above fails.
    for (std::int32_t code : nameCodes)
        if (code < 0 || code >= kNameCodeCount)
            return false;
    return true;
}

// What "gu.gam" is made from.
struct ProfileRecords {
    UserProfile profiles[kProfileCount];
    std::int32_t currentUser;
};

ProfileRecords CurrentRecords()
{
    ProfileRecords records;
    // The records copy everything ProfileBytes writes, so an unchanged copy means unchanged bytes.
    std::copy(std::begin(profiles), std::end(profiles), records.profiles);
    records.currentUser = profileState.currentUser;
    return records;
}

std::string ProfileBytes()
{
    std::string bytes;
    for (const UserProfile& profile : profiles)
        AppendRecord(bytes, profile);
    // The index follows the eight records, 8 × 52 = 416 bytes into the file.
    AppendLittleEndian(bytes, profileState.currentUser);
    return bytes;
}

} // namespace

ProfileState profileState;
UserProfile (&profiles)[kProfileCount] = profileState.profiles;

bool IsNameEmpty(const std::int32_t (&nameCodes)[kNameLength])
{
    // The sum is taken with 32-bit wrap-around, as the file's reader always did.
    std::uint32_t sum = 0;
    // Example: codes 1, -1, 0, 0, 0 wrap to a sum of 0 and count as empty, just as five blanks do.
    for (std::int32_t code : nameCodes)
        sum += static_cast<std::uint32_t>(code);
    return sum == 0;
}

namespace {

void ReadProfileFile(FILE* file)
{
    bool complete = true;
    // A rejected record leaves its slot with the defaults ReadProfiles set.
    for (UserProfile& profile : profiles) {
        // A record cut off by the end of the file, without a name or with
        // letters that have no glyph leaves its slot free.
        UserProfile record;
        if (!ReadRecord(file, record)) {
            // A cut-off record stops the reading, so the index after the records is not read and
            // the current user stays -1.
            complete = false;
            break;
        }
        if (!IsNameEmpty(record.nameCodes) && IsNameDrawable(record.nameCodes))
            profile = record;
    }
    std::int32_t current = -1;
    // An out-of-range index is stored as -1 but is still reported to the host, with valid false.
    if (complete && ReadLittleEndian(file, current)) {
        const bool valid = current >= 0 && current < kProfileCount;
        profileState.currentUser = valid ? current : -1;
        if (CurrentGameStateHost().profilesRead)
            CurrentGameStateHost().profilesRead(valid);
    }
}

} // namespace

void ReadProfiles()
{
    // Starts from defaults, so a missing or unreadable file leaves eight empty slots and no
    // current user.
    profileState = ProfileState{};
    if (FILE* file = OpenSaveFile(kProfilesFile)) {
        ReadProfileFile(file);
        std::fclose(file);
    }
    NoteSaveFileRead(kProfilesFile, RecordsOf(CurrentRecords()), ProfileBytes());
}

bool WriteProfiles(SaveMode mode)
{
    // With no current user nothing is written, and this counts as success.
    if (profileState.currentUser < 0 || profileState.currentUser >= kProfileCount)
        return true;
    return WriteSaveFile(kProfilesFile, RecordsOf(CurrentRecords()), ProfileBytes, mode);
}

void CreateProfile(int slot, const std::int32_t (&nameCodes)[kNameLength])
{
    if (slot < 0 || slot >= kProfileCount)
        return;
    UserProfile& profile = profiles[slot];
    for (int i = 0; i < kNameLength; ++i)
        profile.nameCodes[i] = nameCodes[i];
    // A new profile starts at difficulty 1, level 1, score 0 and 3 lives; the checkpoint fields
    // keep whatever the slot held.
    profile.difficulty = 1;
    profile.level = 1;
    profile.score = 0;
    profile.lives = 3;
}

void DeleteProfile(int slot)
{
    if (slot < 0 || slot >= kProfileCount)
        return;
    // When the cleared slot was the current one, the current user is dropped as well, so
    // CurrentProfile then returns nullptr.
    profiles[slot] = UserProfile{};
    if (profileState.currentUser == slot)
        profileState.currentUser = -1;
}

// No range check is made here; CurrentProfile and WriteProfiles treat an out-of-range index as no
// profile.
void SelectProfile(int slot) { profileState.currentUser = slot; }

UserProfile* CurrentProfile()
{
    return profileState.currentUser >= 0 && profileState.currentUser < kProfileCount
               ? &profiles[profileState.currentUser]
               : nullptr;
}
