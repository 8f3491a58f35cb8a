/*
 * Turns a Replay into little-endian bytes and back, and reads and writes it as a whole file.
 * Writer appends each field in a fixed order. Decode reads the same order through Reader, which
 * keeps a byte offset and throws a runtime_error that names what it was reading and where it
 * stood. DecodeReplay turns that exception into an error string. Counts read from the file are
 * checked against limits before anything is allocated. The end frame count and the end of the data
 * are checked too, so a file that is cut short or has bytes left over is refused.
 */
#include "app/replay/ReplayFile.h"
#include "platform/Files.h"
#include "platform/LittleEndian.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

// Index i names save slot i in the saves arrays. Reader::Saves quotes this name when a size is too
// large.
const std::array<const char*, kReplaySaveFiles> kReplaySaveFileNames = {"gu.gam", "hs.ils", "gmstp.il2"};

namespace {

// Written as the first eight bytes with no length. Decode compares them before it reads anything
// else.
constexpr char kMagic[8] = {'F', 'L', 'O', 'E', 'R', 'E', 'P', 'L'};
// Far above any real save file or mode list: a larger count is a broken file.
constexpr std::uint32_t kMaxSaveBytes = 1u << 20;
// A larger mode count fails at once with its own message, before any mode is read.
constexpr std::uint32_t kMaxDisplayModes = 1024;
// Stands in the size field for a missing save file or board collection, so absence needs no flag
// byte of its own.
constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;
// The smallest item on disk: a look, its kind and step.
constexpr std::size_t kSmallestItem = 1 + 4;

// Pairs a printed name with a getter that widens the field to int64, so DescribeDifference
// compares every field in one loop whatever the field's type.
struct CheckField {
    const char* name;
    std::int64_t (*get)(const FrameCheck&);
};

// DescribeDifference reports in this order: the first field here that differs is the one it names.
const CheckField kCheckFields[] = {
    {"game state", [](const FrameCheck& c) -> std::int64_t { return c.gameState; }},
    {"board", [](const FrameCheck& c) -> std::int64_t { return c.levelNumber; }},
    {"score", [](const FrameCheck& c) -> std::int64_t { return c.score; }},
    {"lives", [](const FrameCheck& c) -> std::int64_t { return c.livesCarried; }},
    {"game clock", [](const FrameCheck& c) -> std::int64_t { return c.gameClock; }},
    {"hero column", [](const FrameCheck& c) -> std::int64_t { return c.heroColumn; }},
    {"hero row", [](const FrameCheck& c) -> std::int64_t { return c.heroRow; }},
    {"hero state", [](const FrameCheck& c) -> std::int64_t { return c.heroState; }},
    {"random generator", [](const FrameCheck& c) -> std::int64_t { return c.randomState; }},
};

class Writer {
public:
    void U8(std::uint8_t value) { out.push_back(static_cast<char>(value)); }
    void U32(std::uint32_t value) { AppendLittleEndian(out, value); }
    void I32(std::int32_t value) { AppendLittleEndian(out, value); }
    // Writes the low word first and then the high word, as Reader::I64 reads them. Casting through
    // uint64 makes the shift well defined for negative values. For example, -1 writes eight 0xFF
    // bytes.
    void I64(std::int64_t value)
    {
        U32(static_cast<std::uint32_t>(value));
        U32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) >> 32));
    }
    // The field order must match Reader::Check exactly. Only gameClock is 64-bit, so one check
    // takes 8×4 + 8 = 40 bytes.
    void Check(const FrameCheck& c)
    {
        I32(c.gameState);
        I32(c.levelNumber);
        I32(c.score);
        I32(c.livesCarried);
        I64(c.gameClock);
        I32(c.heroColumn);
        I32(c.heroRow);
        I32(c.heroState);
        U32(c.randomState);
    }
    // Each of the three slots is a 4-byte size, or kAbsent for none, followed by that many raw
    // bytes. A present but empty file writes size 0, which keeps it apart from an absent one.
    void Saves(const std::array<SaveBytes, kReplaySaveFiles>& saves)
    {
        for (const SaveBytes& save : saves) {
            U32(save ? static_cast<std::uint32_t>(save->size()) : kAbsent);
            if (save)
                out += *save;
        }
    }
    std::string out;
};

// Reads the fields in order; the first that cannot be read throws with
// where it stood.
class Reader {
public:
    // Keeps a reference, so the bytes must outlive the Reader. at_ only moves forward.
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}

    std::uint8_t U8(const char* what)
    {
        Need(1, what);
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::uint32_t U32(const char* what)
    {
        Need(4, what);
        const auto value = FromLittleEndian<std::uint32_t>(Data());
        at_ += 4;
        return value;
    }
    std::int32_t I32(const char* what) { return static_cast<std::int32_t>(U32(what)); }
    // Reads the low word and then the high word. Shifting the high word as uint64 before the cast
    // restores negative values. A file that ends between the two words still reports "a frame
    // check".
    std::int64_t I64(const char* what)
    {
        const std::uint64_t low = U32(what);
        const std::uint64_t high = U32(what);
        return static_cast<std::int64_t>(high << 32 | low);
    }
    // Need runs before substr, so a count beyond the data throws instead of returning a short
    // string.
    std::string Bytes(std::size_t count, const char* what)
    {
        Need(count, what);
        std::string value = bytes_.substr(at_, count);
        at_ += count;
        return value;
    }
    FrameCheck Check()
    {
        FrameCheck c;
        c.gameState = I32("a frame check");
        c.levelNumber = I32("a frame check");
        c.score = I32("a frame check");
        c.livesCarried = I32("a frame check");
        c.gameClock = I64("a frame check");
        c.heroColumn = I32("a frame check");
        c.heroRow = I32("a frame check");
        c.heroState = I32("a frame check");
        c.randomState = U32("a frame check");
        return c;
    }
    // Slots marked kAbsent stay empty. A size over kMaxSaveBytes throws before any copy is made. A
    // size within the limit but past the end of the data throws from Need. `when` only colours the
    // message.
    std::array<SaveBytes, kReplaySaveFiles> Saves(const char* when)
    {
        std::array<SaveBytes, kReplaySaveFiles> saves{};
        for (int i = 0; i < kReplaySaveFiles; ++i) {
            const std::uint32_t size = U32("a save file's size");
            if (size == kAbsent)
                continue;
            if (size > kMaxSaveBytes)
                Fail(std::string("the ") + when + " \"" + kReplaySaveFileNames[i] + "\" claims " +
                     std::to_string(size) + " bytes, more than any save file holds");
            saves[i] = Bytes(size, "a save file");
        }
        return saves;
    }
    // Every read goes through Need first, so at_ never passes the size and this subtraction cannot
    // wrap.
    std::size_t Left() const { return bytes_.size() - at_; }
    std::size_t At() const { return at_; }
    // Every error carries the offset reached so far, such as "the file ends in the middle of an
    // item (at byte 57)".
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::runtime_error(what + " (at byte " + std::to_string(at_) + ")");
    }

private:
    void Need(std::size_t count, const char* what)
    {
        if (Left() < count)
            Fail(std::string("the file ends in the middle of ") + what);
    }
    const unsigned char* Data() const { return reinterpret_cast<const unsigned char*>(bytes_.data()) + at_; }

    const std::string& bytes_;
    std::size_t at_ = 0;
};

// One item is a kind byte and a 4-byte step, followed by a payload whose size depends on the kind:
// nothing for Pump, 8 bytes for Key, 12 for Message and 40 for Frame. index is used only in
// messages.
ReplayItem ReadItem(Reader& in, std::size_t index)
{
    ReplayItem item;
    const std::uint8_t kind = in.U8("an item");
    // Only the four ReplayItemKind values are accepted, so the switch below always has a matching
    // case.
    if (kind < 1 || kind > 4)
        in.Fail("item " + std::to_string(index) + " is of unknown kind " + std::to_string(kind));
    item.kind = static_cast<ReplayItemKind>(kind);
    item.step = in.U32("an item");
    switch (item.kind) {
    case ReplayItemKind::Pump: break;
    case ReplayItemKind::Key:
        item.code = in.U32("a key");
        item.a = in.U32("a key");
        // A key code must be below 256 and its state must be 0 or 1. Message payloads are taken as
        // they are.
        if (item.code > 255 || item.a > 1)
            in.Fail("item " + std::to_string(index) + " is key " + std::to_string(item.code) + " going to state " +
                    std::to_string(item.a) + ", which no keyboard has");
        break;
    case ReplayItemKind::Message:
        item.code = in.U32("a message");
        item.a = in.U32("a message");
        item.b = in.U32("a message");
        break;
    case ReplayItemKind::Frame: item.check = in.Check(); break;
    }
    return item;
}

Replay Decode(const std::string& bytes)
{
    Reader in(bytes);
    // The name is checked before Reader is used, so a file that is not a replay gets its own
    // message with no byte offset. Bytes then steps past it.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        throw std::runtime_error("not a replay: it does not start with \"FLOEREPL\"");
    in.Bytes(sizeof kMagic, "the name");
    const std::uint32_t version = in.U32("the version");
    // Any other version, older or newer, is refused before the start is read.
    if (version != kReplayVersion)
        in.Fail("replay version " + std::to_string(version) + " cannot be read: this game reads version " +
                std::to_string(kReplayVersion));

    Replay replay;
    ReplayStart& start = replay.start;
    start.fullScreen = in.I32("the start");
    start.firstLevel = in.I32("the start");
    start.difficulty = in.I32("the start");
    start.clock = in.U32("the start");
    start.randomState = in.U32("the start");
    // Each board collection is a size and a CRC. A missing one must carry CRC 0, as EncodeReplay
    // writes it, and it comes back with size 0.
    for (BoardSetPrint& print : start.boards) {
        const std::uint32_t size = in.U32("a board collection's print");
        const std::uint32_t crc = in.U32("a board collection's print");
        print.present = size != kAbsent;
        if (!print.present && crc != 0)
            in.Fail("a board collection is marked missing but has a checksum");
        print.size = print.present ? size : 0;
        print.crc = crc;
    }
    const std::uint32_t modes = in.U32("the display modes");
    if (modes > kMaxDisplayModes)
        in.Fail("the replay lists " + std::to_string(modes) + " display modes, more than any display has");
    for (std::uint32_t i = 0; i < modes; ++i) {
        DisplayModeRecord mode;
        mode.width = in.U32("a display mode");
        mode.height = in.U32("a display mode");
        mode.refreshRate = in.U32("a display mode");
        mode.format = in.U32("a display mode");
        start.displayModes.push_back(mode);
    }
    start.saves = in.Saves("starting");

    const std::uint32_t count = in.U32("the item count");
    // The smallest item is 5 bytes, so count can be at most the remaining bytes divided by 5. For
    // example, 100 bytes left allow 20 items at most. This limits reserve before any item is read.
    if (count > in.Left() / kSmallestItem)
        in.Fail("the replay claims " + std::to_string(count) + " items, more than its " + std::to_string(in.Left()) +
                " remaining bytes can hold");
    replay.items.reserve(count);
    std::uint32_t frames = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        replay.items.push_back(ReadItem(in, i));
        // Frame items are counted so that the end record's frame count can be checked against
        // them.
        frames += replay.items.back().kind == ReplayItemKind::Frame ? 1 : 0;
    }

    replay.end.frames = in.U32("the end");
    // An end count that disagrees with the Frame items read is refused. RunReplay compares its
    // frames against this count.
    if (replay.end.frames != frames)
        in.Fail("the end counts " + std::to_string(replay.end.frames) + " frames but " + std::to_string(frames) +
                " were recorded");
    replay.end.last = in.Check();
    replay.end.saves = in.Saves("final");
    // The file must end exactly after the final save slots. Any bytes that follow are refused.
    if (in.Left() != 0)
        in.Fail("the replay ends, but " + std::to_string(in.Left()) + " more bytes follow");
    return replay;
}

} // namespace

// Walks kCheckFields in order and returns at the first field whose widened values differ. Checks
// that are equal give an empty string, which RunReplay takes as a match.
std::string DescribeDifference(const FrameCheck& recorded, const FrameCheck& replayed)
{
    for (const CheckField& field : kCheckFields) {
        const std::int64_t was = field.get(recorded);
        const std::int64_t now = field.get(replayed);
        if (was != now)
            return std::string(field.name) + ": recorded " + std::to_string(was) + ", replayed " + std::to_string(now);
    }
    return {};
}

// Writes exactly what Decode reads, field for field. The display-mode count, the item count and
// the save sizes are narrowed to 32 bits.
std::string EncodeReplay(const Replay& replay)
{
    Writer out;
    out.out.append(kMagic, sizeof kMagic);
    out.U32(kReplayVersion);
    const ReplayStart& start = replay.start;
    out.I32(start.fullScreen);
    out.I32(start.firstLevel);
    out.I32(start.difficulty);
    out.U32(start.clock);
    out.U32(start.randomState);
    for (const BoardSetPrint& print : start.boards) {
        // A missing board collection writes kAbsent with CRC 0, the pair Decode requires.
        out.U32(print.present ? print.size : kAbsent);
        out.U32(print.present ? print.crc : 0);
    }
    out.U32(static_cast<std::uint32_t>(start.displayModes.size()));
    for (const DisplayModeRecord& mode : start.displayModes) {
        out.U32(mode.width);
        out.U32(mode.height);
        out.U32(mode.refreshRate);
        out.U32(mode.format);
    }
    out.Saves(start.saves);

    out.U32(static_cast<std::uint32_t>(replay.items.size()));
    for (const ReplayItem& item : replay.items) {
        out.U8(static_cast<std::uint8_t>(item.kind));
        out.U32(item.step);
        switch (item.kind) {
        case ReplayItemKind::Pump: break;
        case ReplayItemKind::Key:
            out.U32(item.code);
            out.U32(item.a);
            break;
        case ReplayItemKind::Message:
            out.U32(item.code);
            out.U32(item.a);
            out.U32(item.b);
            break;
        case ReplayItemKind::Frame: out.Check(item.check); break;
        }
    }
    out.U32(replay.end.frames);
    out.Check(replay.end.last);
    out.Saves(replay.end.saves);
    return std::move(out.out);
}

// Any std::exception thrown while decoding, including every Reader failure, becomes `error` and an
// empty result.
std::optional<Replay> DecodeReplay(const std::string& bytes, std::string& error)
{
    try {
        return Decode(bytes);
    } catch (const std::exception& problem) {
        error = problem.what();
        return std::nullopt;
    }
}

bool ReadReplayFile(const std::string& path, Replay& replay, std::string& error)
{
    std::string bytes;
    // errno is cleared first, so a failure that sets no errno reports "unknown error" rather than
    // an old code.
    errno = 0;
    if (!ReadWholeFile(path, bytes)) {
        error = "cannot read \"" + path + "\": " + (errno ? std::strerror(errno) : "unknown error");
        return false;
    }
    std::optional<Replay> read = DecodeReplay(bytes, error);
    if (!read) {
        // Puts the path in front of Decode's message, which already ends with the byte offset.
        error = "\"" + path + "\": " + error;
        return false;
    }
    replay = std::move(*read);
    return true;
}

bool WriteReplayFile(const std::string& path, const Replay& replay, std::string& error)
{
    const std::string bytes = EncodeReplay(replay);
    // Cleared for the same reason as in ReadReplayFile.
    errno = 0;
    if (WriteFileAtomically(path, bytes.data(), bytes.size()))
        return true;
    error = "cannot write \"" + path + "\": " + (errno ? std::strerror(errno) : "unknown error");
    return false;
}
