// The replay file: what is written reads back the same, and every kind of
// broken file is refused with a message saying what is wrong.
#include "app/replay/ReplayFile.h"
#include "platform/LittleEndian.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One display mode, a profiles file of three bytes and no other save file,
// one item of each kind, two frames.
Replay SampleReplay()
{
    // Each field is set away from its default so that a dropped or misplaced value breaks the
    // round trip. The clock sits near the top of the 32-bit range, and the fifth check value, 2^33
    // + 7, needs more than 32 bits. Start slot 0 holds three bytes and slots 1 and 2 stay unset.
    // End slot 2 is set but empty, unlike the unset start slots.
    Replay replay;
    replay.start.fullScreen = 0;
    replay.start.firstLevel = 3;
    replay.start.difficulty = 2;
    replay.start.clock = 0xFFFFFF00u;
    replay.start.randomState = 12345;
    replay.start.boards[1] = {true, 1440, 0xDEADBEEF};
    replay.start.displayModes = {{640, 480, 60, 22}};
    replay.start.saves[0] = std::string("abc");
    ReplayItem pump;
    pump.kind = ReplayItemKind::Pump;
    pump.step = 43;
    ReplayItem key;
    key.kind = ReplayItemKind::Key;
    key.code = 0x25;
    key.a = 1;
    ReplayItem message;
    message.kind = ReplayItemKind::Message;
    message.code = 0x0200;
    message.a = 0;
    message.b = 0x01E0027F;
    ReplayItem frame;
    frame.kind = ReplayItemKind::Frame;
    frame.step = 0;
    frame.check = {8, 3, 1500, 2, (std::int64_t{1} << 33) + 7, 6, 9, 1, 0xCAFEF00Du};
    ReplayItem second = frame;
    second.step = 48;
    second.check.heroColumn = -1;
    replay.items = {pump, key, message, frame, second};
    replay.end.frames = 2;
    replay.end.last = second.check;
    replay.end.saves[1] = std::string(192, '\0');
    replay.end.saves[2] = std::string();
    return replay;
}

// Offsets in the sample's bytes.
constexpr std::size_t kVersionAt = 8;
// The mode count follows the 8-byte signature, the 4-byte version and 44 bytes of start values.
// The first save slot follows the count and one 16-byte mode. The 3-byte first save and the two
// unset slots, 4 bytes each, come before the item count.
constexpr std::size_t kModeCountAt = 8 + 4 + 20 + 24;
constexpr std::size_t kFirstSaveAt = kModeCountAt + 4 + 16;
constexpr std::size_t kItemCountAt = kFirstSaveAt + (4 + 3) + 4 + 4;
constexpr std::size_t kFirstItemAt = kItemCountAt + 4;
// A pump item is a 5-byte head only. Key items add 8 bytes and message items add 12 after that
// head. A frame item adds a 40-byte check to its head. Worked: kModeCountAt 56, kFirstSaveAt 76,
// kItemCountAt 91, kFirstItemAt 95, kSecondItemAt 100, kEndAt 100 + 13 + 17 + 90 = 220.
constexpr std::size_t kSecondItemAt = kFirstItemAt + 5;
constexpr std::size_t kFrameSize = 5 + 9 * 4 + 4;
constexpr std::size_t kEndAt = kSecondItemAt + (5 + 8) + (5 + 12) + 2 * kFrameSize;

// Overwrites four bytes in place with the little-endian value, so the length and every later
// offset stay as they were.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    std::string field;
    AppendLittleEndian(field, value);
    bytes.replace(at, 4, field);
}

// damage mutates a correctly encoded sample, and says must appear somewhere in the decoder's error
// text.
struct RejectCase {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* says; // part of the error
};

// Lets gtest print a failing parameter by its case name rather than its bytes.
void PrintTo(const RejectCase& c, std::ostream* out) { *out << c.name; }

class ReplayRejectTest : public testing::TestWithParam<RejectCase> {};

} // namespace

TEST(ReplayFileTest, WhatIsWrittenReadsBackTheSame)
{
    const Replay replay = SampleReplay();
    const std::string bytes = EncodeReplay(replay);
    // 220 + 4 frames + 40 last check + 4 + (4 + 192) + 4 = 468. If the encoding changes size, this
    // assertion fails first, before the rejection table's offsets quietly point at the wrong
    // fields.
    ASSERT_EQ(bytes.size(), kEndAt + 4 + 40 + 4 + (4 + 192) + 4) << "the offsets the rejection table uses";
    std::string error;
    const std::optional<Replay> read = DecodeReplay(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, replay);
    // An unset slot must read back unset, and a set but empty slot must read back as an empty
    // string. The two must not merge.
    EXPECT_FALSE(read->start.saves[1]);
    EXPECT_EQ(read->end.saves[2], std::string());
}

TEST(ReplayFileTest, FilesRoundTripAndAMissingFileIsNamed)
{
    TempDir dir;
    const std::string path = (dir.Path() / "run.replay").string();
    std::string error;
    ASSERT_TRUE(WriteReplayFile(path, SampleReplay(), error)) << error;
    Replay read;
    ASSERT_TRUE(ReadReplayFile(path, read, error)) << error;
    EXPECT_EQ(read, SampleReplay());
    EXPECT_FALSE(ReadReplayFile(path + ".missing", read, error));
    EXPECT_NE(error.find("run.replay.missing"), std::string::npos) << error;
}

TEST(ReplayFileTest, TheFirstDifferingValueIsNamedWithBothValues)
{
    FrameCheck recorded{8, 3, 1500, 2, 9000, 6, 9, 1, 77};
    FrameCheck replayed = recorded;
    EXPECT_EQ(DescribeDifference(recorded, replayed), "");
    replayed.heroRow = 8;
    replayed.randomState = 78;
    // Both hero row and random state differ here, yet only hero row is named. Only the first
    // difference in field order is reported.
    EXPECT_EQ(DescribeDifference(recorded, replayed), "hero row: recorded 9, replayed 8");
    replayed.score = 1450;
    // Score is now reported ahead of hero row, so it comes earlier in that order.
    EXPECT_EQ(DescribeDifference(recorded, replayed), "score: recorded 1500, replayed 1450");
}

TEST_P(ReplayRejectTest, IsRefusedSayingWhy)
{
    std::string bytes = EncodeReplay(SampleReplay());
    GetParam().damage(bytes);
    std::string error;
    EXPECT_FALSE(DecodeReplay(bytes, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Each cut lands inside a field. At kModeCountAt + 2, half of the mode count remains. At kEndAt −
// 3, the last frame check is three bytes short. Dropping the final byte cuts the empty end slot's
// length field. The oversized counts are rejected by comparing them with the bytes left, before
// anything is read.
INSTANTIATE_TEST_SUITE_P(
    App, ReplayRejectTest,
    testing::Values(
        RejectCase{"empty", [](std::string& b) { b.clear(); }, "not a replay"},
        RejectCase{"another file", [](std::string& b) { b[0] = 'P'; }, "not a replay"},
        RejectCase{"newer version", [](std::string& b) { Put32(b, kVersionAt, 2); }, "version 2"},
        RejectCase{"cut in the start", [](std::string& b) { b.resize(kModeCountAt + 2); }, "ends in the middle"},
        RejectCase{"cut in the items", [](std::string& b) { b.resize(kEndAt - 3); },
                   "ends in the middle of a frame check"},
        RejectCase{"cut in the end", [](std::string& b) { b.resize(b.size() - 1); },
                   "ends in the middle of a save file"},
        RejectCase{"too many modes", [](std::string& b) { Put32(b, kModeCountAt, 0x10000000); }, "display modes"},
        RejectCase{"huge save file", [](std::string& b) { Put32(b, kFirstSaveAt, 0x7FFFFFFF); }, "\"gu.gam\" claims"},
        RejectCase{"more items than bytes", [](std::string& b) { Put32(b, kItemCountAt, 0xFFFFFFF0u); },
                   "remaining bytes"},
        RejectCase{"unknown item", [](std::string& b) { b[kFirstItemAt] = 9; }, "item 0 is of unknown kind 9"},
        RejectCase{"no such key", [](std::string& b) { Put32(b, kSecondItemAt + 5, 300); }, "item 1 is key 300"},
        RejectCase{"frames miscounted", [](std::string& b) { Put32(b, kEndAt, 3); }, "counts 3 frames but 2"},
        RejectCase{"bytes after the end", [](std::string& b) { b += "x"; }, "1 more bytes follow"}),
    CaseName());
