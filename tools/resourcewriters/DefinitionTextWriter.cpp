/*
 * Turns object definitions into text: a header comment line, then one line per definition with
 * nine space-separated columns. Every word column is checked first, so a reader that splits on
 * whitespace gets the same columns back. A definition is then refused if its name starts with
 * "//", its scale is not finite, or its line is too long.
 */
#include "tools/resourcewriters/DefinitionTextWriter.h"

#include "tools/resourcewriters/ReplaceFile.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::size_t maxWordLength = 255;
constexpr std::size_t maxLineLength = 1024;
constexpr std::string_view header =
    "// name mesh-file scale texture1 texture2 transparent class extra-text extra-number\n";

// Blanks, line breaks, NUL and byte 0xFF would split or end a word when read back, so words
// holding them are refused.
bool IsWritableWord(std::string_view word)
{
    if (word.empty() || word.size() > maxWordLength)
        return false;
    for (char c : word) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\0' ||
            static_cast<unsigned char>(c) == 0xFF)
            return false;
    }
    return true;
}

std::string FormatScale(float scale)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, scale);
    return std::string(buffer, result.ptr);
}

bool FormatLine(const ObjectDefinition& definition, std::string& line, std::string& error)
{
    // The keyword takes the same word check as the other text columns.
    const std::string keyword = KeywordFromClassId(definition.classId);
    const std::string_view words[] = {definition.name, definition.meshFile, definition.texture1, definition.texture2,
                                      keyword,         definition.extraText};
    for (std::string_view word : words) {
        if (!IsWritableWord(word)) {
            error = "definition \"" + definition.name + "\": cannot write the word \"" + std::string(word) +
                    "\" (class id " + std::to_string(definition.classId) + ")";
            return false;
        }
    }
    // A line whose first word starts with "//" would read as a comment, like the header.
    if (definition.name.starts_with("//")) {
        error = "definition \"" + definition.name + "\": a name starting with // reads as a comment";
        return false;
    }
    if (!std::isfinite(definition.scale)) {
        error = "definition \"" + definition.name + "\": the scale is not a finite number";
        return false;
    }
    // transparent and extraNumber are written as decimal digits, which never hold blanks, so they
    // need no word check.
    line = definition.name + ' ' + definition.meshFile + ' ' + FormatScale(definition.scale) + ' ' +
           definition.texture1 + ' ' + definition.texture2 + ' ' + std::to_string(definition.transparent) + ' ' +
           keyword + ' ' + definition.extraText + ' ' + std::to_string(definition.extraNumber);
    // The length is counted without the newline added later.
    if (line.size() > maxLineLength) {
        error = "definition \"" + definition.name + "\": the line is longer than 1024 bytes";
        return false;
    }
    return true;
}

} // namespace

bool FormatDefinitionText(const std::vector<ObjectDefinition>& table, std::string& text, std::string& error)
{
    // `text` is replaced rather than appended to.
    text.assign(header);
    std::string line;
    for (const ObjectDefinition& definition : table) {
        if (!FormatLine(definition, line, error))
            return false;
        text += line;
        text += '\n';
    }
    return true;
}

bool WriteDefinitionText(std::string_view path, const std::vector<ObjectDefinition>& table, std::string& error)
{
    std::string text;
    return FormatDefinitionText(table, text, error) && ReplaceFile(path, text, error);
}
