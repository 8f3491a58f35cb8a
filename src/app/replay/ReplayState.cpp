/*
 * Reads what a replay records and compares it afterwards. The per-frame check comes from the
 * game's globals. Each board collection is reduced to a size and a CRC-32, the save files are kept
 * as raw bytes, and the display modes are copied. Each reader has a describer, so recording and
 * playback produce the same values and the describer names the first that differs.
 */
#include "app/replay/ReplayState.h"
#include "state/GameState.h"
#include "state/LevelCounters.h"
#include "game/Heroe.h"
#include "platform/Files.h"
#include "platform/GameRandom.h"
#include "platform/LittleEndian.h"
#include "gfx/RenderGlobals.h"

#include <zlib.h>

#include <filesystem>

namespace {

// "gu.gam": eight records of 52 bytes, the difficulty at 24 of each, then
// the current user.
constexpr std::size_t kProfileRecord = 52;
constexpr std::size_t kDifficultyAt = 24;
// 8 × 52 = 416: the current user's int32 follows the last record, so a profiles file needs at
// least 420 bytes.
constexpr std::size_t kCurrentUserAt = 8 * kProfileRecord;

std::string Describe(const SaveBytes& bytes)
{
    return bytes ? std::to_string(bytes->size()) + " bytes" : std::string("none");
}

} // namespace

FrameCheck CurrentFrameCheck()
{
    FrameCheck check;
    check.gameState = gameFlow.gameState;
    check.levelNumber = levelCounters.levelNumber;
    check.score = levelCounters.score;
    check.livesCarried = levelCounters.livesCarried;
    check.gameClock = levelCounters.gameClock;
    // Without a hero, the three hero fields keep their defaults.
    if (theHero) {
        check.heroColumn = theHero->column;
        check.heroRow = theHero->row;
        check.heroState = theHero->state;
    }
    check.randomState = GameRandState();
    return check;
}

std::array<BoardSetPrint, kReplayBoardSets> PrintBoardSets()
{
    std::array<BoardSetPrint, kReplayBoardSets> prints{};
    for (int set = 0; set < kReplayBoardSets; ++set) {
        std::string bytes;
        // A collection that cannot be read stays zeroed with present false, so a later comparison
        // treats it as absent.
        if (!ReadWholeFile("Board/" + std::to_string(set) + "/Boards.bd", bytes))
            continue;
        prints[set].present = true;
        prints[set].size = static_cast<std::uint32_t>(bytes.size());
        // zlib's crc32, started from 0 over the whole file.
        prints[set].crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    }
    return prints;
}

std::string DescribeBoardChanges(const std::array<BoardSetPrint, kReplayBoardSets>& recorded,
                                 const std::array<BoardSetPrint, kReplayBoardSets>& now)
{
    std::string changed;
    for (int set = 0; set < kReplayBoardSets; ++set) {
        if (recorded[set] == now[set])
            continue;
        // Example: a file absent at recording but present now gives "Board/1/Boards.bd was not
        // there"; several changes are joined with "; ".
        const char* how = !now[set].present ? " is missing" : !recorded[set].present ? " was not there" : " changed";
        changed += std::string(changed.empty() ? "" : "; ") + "Board/" + std::to_string(set) + "/Boards.bd" + how;
    }
    return changed;
}

std::array<SaveBytes, kReplaySaveFiles> ReadSaveFiles(const std::string& folder)
{
    std::array<SaveBytes, kReplaySaveFiles> saves{};
    for (int i = 0; i < kReplaySaveFiles; ++i) {
        std::string bytes;
        if (ReadWholeFile(folder + kReplaySaveFileNames[i], bytes))
            saves[i] = std::move(bytes);
    }
    return saves;
}

bool WriteSaveFiles(const std::string& folder, const std::array<SaveBytes, kReplaySaveFiles>& saves)
{
    for (int i = 0; i < kReplaySaveFiles; ++i) {
        const std::string path = folder + kReplaySaveFileNames[i];
        if (saves[i]) {
            // Stops at the first failure; files earlier in the list have already been rewritten.
            if (!WriteFileAtomically(path, saves[i]->data(), saves[i]->size()))
                return false;
        } else {
            std::error_code error;
            // Removing a file that does not exist leaves error clear, so an absent file stays
            // absent without failing.
            std::filesystem::remove(ResolvePath(path), error);
            if (error)
                return false;
        }
    }
    return true;
}

std::string DescribeSaveChanges(const std::array<SaveBytes, kReplaySaveFiles>& recorded,
                                const std::array<SaveBytes, kReplaySaveFiles>& now)
{
    for (int i = 0; i < kReplaySaveFiles; ++i) {
        if (recorded[i] == now[i])
            continue;
        std::string text = std::string(kReplaySaveFileNames[i]) + ": " + Describe(recorded[i]) + " recorded, " +
                           Describe(now[i]) + " now";
        if (recorded[i] && now[i]) {
            std::size_t at = 0;
            // at stops at the first unequal byte or at the shorter length: 192 bytes recorded
            // against the same first 190 now gives byte 190.
            while (at < recorded[i]->size() && at < now[i]->size() && (*recorded[i])[at] == (*now[i])[at])
                ++at;
            text += " (first difference at byte " + std::to_string(at) + ")";
        }
        // Only the first differing file is described.
        return text;
    }
    return {};
}

std::int32_t CurrentDifficultyIn(const SaveBytes& profiles)
{
    if (!profiles || profiles->size() < kCurrentUserAt + 4)
        return -1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(profiles->data());
    const auto user = FromLittleEndian<std::int32_t>(bytes + kCurrentUserAt);
    // Example: user 2 reads its difficulty at 2 × 52 + 24 = 128; the furthest read, for user 7,
    // ends at byte 392, inside the 420 checked above.
    if (user < 0 || user >= 8)
        return -1;
    return FromLittleEndian<std::int32_t>(bytes + static_cast<std::size_t>(user) * kProfileRecord + kDifficultyAt);
}

std::vector<DisplayModeRecord> CurrentDisplayModes()
{
    std::vector<DisplayModeRecord> modes;
    // Empty until the render device has listed its modes.
    for (const D3DDISPLAYMODE& mode : renderDisplay.displayModes)
        modes.push_back({mode.Width, mode.Height, mode.RefreshRate, static_cast<std::uint32_t>(mode.Format)});
    return modes;
}
