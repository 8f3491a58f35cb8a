/*
 * Reads the hand-written definition text line by line. ReadLine gives raw lines, and
 * ParseDefinitionLine drops tabs, skips blank and comment lines, splits the rest into nine words
 * and converts the three numeric fields. ParseDefinitions appends each valid result to
 * objectDefinitions. The first invalid line stops the read: it is logged with its line number and
 * the error box follows, so definitions before it stay and those after it are never read.
 */
#include "resources/DefinitionText.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "resources/TextCase.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A longer line is split: its first 1024 bytes are one line, and the rest is parsed as the next
// line under the same line number.
constexpr std::size_t maxLineLength = 1024;
// A word over 255 bytes makes the whole line invalid, the same limit the cache puts on its
// strings.
constexpr std::size_t maxWordLength = 255;
constexpr std::size_t fieldCount = 9;
constexpr const char* errorText = "Blad w pliku definicji obiektow";
constexpr const char* errorCaption = "Blad";

// The next line: it ends at a newline, at a byte 0xFF or at the end of the
// file, and is cut after 1024 bytes (the rest becomes the next line). False
// when the file has nothing left. `ended` tells whether a line end was read,
// so that a cut line keeps its number in messages.
bool ReadLine(FILE* file, std::string& line, bool& ended)
{
    line.clear();
    ended = false;
    int c;
    // The length test comes before getc, so the 1025th byte stays in the stream for the next call.
    while (line.size() < maxLineLength && (c = std::getc(file)) != EOF) {
        // getc returns the byte 0xFF as 255, never as EOF, so it can end a line just as a newline
        // does.
        if (c == '\n' || c == 0xFF) {
            ended = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts, and only an empty remainder means the file is
    // done; an empty line between newlines returns true.
    return !line.empty();
}

// Tab is absent because ParseDefinitionLine removes tabs before splitting, so "a<tab>b" becomes
// the single word "ab".
bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; }

// Splits at runs of blanks, keeping at most `words.size()` words.
std::size_t SplitWords(std::string_view line, std::array<std::string_view, fieldCount>& words)
{
    std::size_t count = 0;
    std::size_t at = 0;
    // Words past the ninth are never looked at, so a line with extra fields still parses.
    while (count < words.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (at == line.size())
            break;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        words[count++] = line.substr(start, at - start);
    }
    return count;
}

// A whole word as a number, with an optional leading sign as scanf takes it.
template <typename T>
bool ParseNumber(std::string_view word, T& value)
{
    // from_chars rejects a leading '+', so it is removed here; "+-5" keeps its '+' and fails, and
    // so does a lone "+".
    if (word.size() > 1 && word[0] == '+' && word[1] != '-')
        word.remove_prefix(1);
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The word must be consumed whole, so "1.5x" is invalid rather than read as 1.5.
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

DefinitionLine ParseDefinitionLine(std::string_view rawLine, ObjectDefinition& definition)
{
    std::string line;
    line.reserve(rawLine.size());
    for (char c : rawLine) {
        if (c != '\t')
            line.push_back(c);
    }
    // A line of only spaces is not empty and reaches SplitWords, which finds no words, so it
    // counts as Invalid rather than Skipped.
    if (line.empty() || line.starts_with("//"))
        return DefinitionLine::Skipped;

    std::array<std::string_view, fieldCount> words;
    if (SplitWords(line, words) < fieldCount)
        return DefinitionLine::Invalid;
    for (std::string_view word : words) {
        if (word.size() > maxWordLength)
            return DefinitionLine::Invalid;
    }
    // The fields go into a fresh record, so `definition` changes only when the whole line is
    // valid.
    ObjectDefinition parsed;
    // from_chars accepts "inf" and "nan" for a float, so isfinite is what rejects them for the
    // scale.
    if (!ParseNumber(words[2], parsed.scale) || !std::isfinite(parsed.scale) ||
        !ParseNumber(words[5], parsed.transparent) || !ParseNumber(words[8], parsed.extraNumber))
        return DefinitionLine::Invalid;
    parsed.name = ToUpperCase(words[0]);
    parsed.meshFile = ToUpperCase(words[1]);
    parsed.texture1 = ToUpperCase(words[3]);
    parsed.texture2 = ToUpperCase(words[4]);
    // An unknown class keyword gives 0 and does not make the line invalid.
    parsed.classId = ClassIdFromKeyword(words[6]);
    // Unlike the other text fields, extraText is not upper-cased.
    parsed.extraText = words[7];
    definition = std::move(parsed);
    return DefinitionLine::Valid;
}

bool ParseDefinitions(std::string_view path)
{
    FILE* file = OpenFile(path, "r");
    if (!file) {
        Log(LogLevel::Error, "definitions", "cannot open \"%s\": %s", ResolvePath(path).c_str(), std::strerror(errno));
        return false;
    }
    bool valid = true;
    std::string line;
    int lineNumber = 1;
    bool ended = false;
    for (; ReadLine(file, line, ended); lineNumber += ended ? 1 : 0) {
        ObjectDefinition definition;
        const DefinitionLine kind = ParseDefinitionLine(line, definition);
        if (kind == DefinitionLine::Invalid) {
            valid = false;
            Log(LogLevel::Error, "definitions",
                "\"%s\" line %d: not a definition of nine fields (name, mesh, scale, texture, texture, "
                "transparent, class, text, number); the definitions from here on are not read",
                ResolvePath(path).c_str(), lineNumber);
            break;
        }
        if (kind == DefinitionLine::Valid)
            objectDefinitions.push_back(std::move(definition));
    }
    std::fclose(file);
    if (!valid)
        MessageBox(nullptr, errorText, errorCaption, MB_OK);
    return valid;
}
