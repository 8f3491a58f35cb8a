/*
 * Keeps the high-score vector sorted best first and saves its first eight entries. ReadHighScores
 * seeds eight blank zero-score entries, then inserts each record read from the file, so the vector
 * can hold up to sixteen. Only the first eight are compared and written. AddHighScore inserts
 * before the first strictly lower score, which keeps equal scores in the order they arrived.
 */
#include "state/HighScores.h"
#include "platform/LittleEndian.h"
#include "state/SaveFile.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kHighScoresFile = "hs.ils";

// What "hs.ils" is made from: the entries shown.
struct HighScoreRecords {
    HighScoreEntry entries[kHighScoresShown];
};

HighScoreRecords CurrentRecords()
{
    HighScoreRecords records;
    // Needs at least eight entries: ReadHighScores seeds them, and WriteHighScores checks the size
    // before calling.
    std::copy_n(highScores.begin(), kHighScoresShown, records.entries);
    return records;
}

std::string HighScoreBytes()
{
    std::string bytes;
    // Each record is five name codes then the score, 24 bytes, so the eight records make 192
    // bytes.
    for (int i = 0; i < kHighScoresShown; ++i) {
        for (std::int32_t code : highScores[i].nameCodes)
            AppendLittleEndian(bytes, code);
        AppendLittleEndian(bytes, highScores[i].score);
    }
    return bytes;
}

} // namespace

std::vector<HighScoreEntry> highScores;

void AddHighScore(const std::int32_t (&nameCodes)[kNameLength], std::int32_t score)
{
    HighScoreEntry entry;
    std::copy(std::begin(nameCodes), std::end(nameCodes), entry.nameCodes);
    entry.score = score;
    // Example: with 50, 30, 30, 10 a new 30 is inserted before the 10, at index 3.
    const auto before = std::find_if(highScores.begin(), highScores.end(),
                                     [score](const HighScoreEntry& e) { return e.score < score; });
    highScores.insert(before, entry);
}

int HighScoreRank(std::int32_t score)
{
    int rank = 0;
    // Example: with 50, 30, 10 and a score of 30, both 50 and 30 count, so the rank is 2.
    while (rank < static_cast<int>(highScores.size()) && highScores[rank].score >= score)
        ++rank;
    return rank;
}

namespace {

void ReadHighScoreFile(FILE* file)
{
    for (int taken = 0; taken < kHighScoresShown; ++taken) {
        // A record counts when at least its first integer is there; the
        // integers missing from a cut-off last record read as 0.
        HighScoreEntry entry;
        int fieldsRead = 0;
        for (std::int32_t& code : entry.nameCodes)
            fieldsRead += ReadLittleEndian(file, code) ? 1 : 0;
        fieldsRead += ReadLittleEndian(file, entry.score) ? 1 : 0;
        // Nothing was read at all: the file ended on a record boundary.
        if (fieldsRead == 0)
            break;
        AddHighScore(entry.nameCodes, entry.score);
        // A partly read record is still added, but it ends the reading.
        if (fieldsRead < kNameLength + 1)
            break;
    }
}

} // namespace

void ReadHighScores()
{
    highScores.clear();
    const std::int32_t empty[kNameLength] = {0, 0, 0, 0, 0};
    for (int i = 0; i < kHighScoresShown; ++i)
        AddHighScore(empty, 0);
    if (FILE* file = OpenSaveFile(kHighScoresFile)) {
        ReadHighScoreFile(file);
        std::fclose(file);
    }
    // Notes the table as it now stands, blanks included, as the file's contents, so an IfChanged
    // write of the same table does nothing.
    NoteSaveFileRead(kHighScoresFile, RecordsOf(CurrentRecords()), HighScoreBytes());
}

bool WriteHighScores(SaveMode mode)
{
    // Before ReadHighScores has seeded the table there are not eight entries to copy, and this
    // counts as success.
    if (highScores.size() < static_cast<std::size_t>(kHighScoresShown))
        return true;
    return WriteSaveFile(kHighScoresFile, RecordsOf(CurrentRecords()), HighScoreBytes, mode);
}
