#pragma once
// A replay: what a run started from and everything that reached the game
// while it ran, frame by frame, with a few values checked after every frame
// and what the run ended with. Written little-endian, one version at a time.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr std::uint32_t kReplayVersion = 1;
constexpr int kReplaySaveFiles = 3;
// The save files in the order they are kept: profiles, high scores, setup.
extern const std::array<const char*, kReplaySaveFiles> kReplaySaveFileNames;
constexpr int kReplayBoardSets = 3;

// What the per-frame check compares, in the order it reports them.
struct FrameCheck {
    std::int32_t gameState = 0;
    std::int32_t levelNumber = 0;
    std::int32_t score = 0;
    std::int32_t livesCarried = 0;
    std::int64_t gameClock = 0;
    std::int32_t heroColumn = -1; // -1 without a hero
    std::int32_t heroRow = -1;
    std::int32_t heroState = -1;
    std::uint32_t randomState = 0;
    bool operator==(const FrameCheck&) const = default;
};

// The first value that differs, as "score: recorded 1200, replayed 1150";
// empty when none does.
std::string DescribeDifference(const FrameCheck& recorded, const FrameCheck& replayed);

// One board collection as it was: its size and CRC-32; absent when missing.
struct BoardSetPrint {
    bool present = false;
    std::uint32_t size = 0;
    std::uint32_t crc = 0;
    bool operator==(const BoardSetPrint&) const = default;
};

// A save file's bytes, or nothing when there was none.
using SaveBytes = std::optional<std::string>;

struct DisplayModeRecord {
    std::uint32_t width = 0, height = 0, refreshRate = 0, format = 0;
    bool operator==(const DisplayModeRecord&) const = default;
};

struct ReplayStart {
    std::int32_t fullScreen = 0;
    std::int32_t firstLevel = 1;  // the board a new game starts at
    std::int32_t difficulty = -1; // of the current profile; -1 without one
    std::uint32_t clock = 0;      // the millisecond clock while the game started
    std::uint32_t randomState = 1;
    std::array<BoardSetPrint, kReplayBoardSets> boards{};
    std::vector<DisplayModeRecord> displayModes;
    std::array<SaveBytes, kReplaySaveFiles> saves{};
    bool operator==(const ReplayStart&) const = default;
};

// The clock moves only with a look at the window system that brought
// input, and with a frame. The keys and messages after a look arrived in it,
// in order; the messages reach the game before its next look.
enum class ReplayItemKind : std::uint8_t {
    Pump = 1,    // a look at the window system
    Key = 2,     // a key went down (a = 1) or up (a = 0) in the polled table: code = key
    Message = 3, // a window message: code = message, a = wParam, b = lParam
    Frame = 4,   // a frame ran; check = what it left
};

struct ReplayItem {
    ReplayItemKind kind = ReplayItemKind::Frame;
    std::uint32_t step = 0; // of a look or a frame: ms the clock moved since the one before
    std::uint32_t code = 0;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    FrameCheck check;
    bool operator==(const ReplayItem&) const = default;
};

struct ReplayEnd {
    std::uint32_t frames = 0;
    FrameCheck last; // after the last frame
    std::array<SaveBytes, kReplaySaveFiles> saves{};
    bool operator==(const ReplayEnd&) const = default;
};

struct Replay {
    ReplayStart start;
    std::vector<ReplayItem> items;
    ReplayEnd end;
    bool operator==(const Replay&) const = default;
};

std::string EncodeReplay(const Replay& replay);

// The replay in `bytes`, or nothing with `error` saying what is wrong and
// where.
std::optional<Replay> DecodeReplay(const std::string& bytes, std::string& error);

// Reading and writing whole files; false with `error` set.
bool ReadReplayFile(const std::string& path, Replay& replay, std::string& error);
bool WriteReplayFile(const std::string& path, const Replay& replay, std::string& error);
