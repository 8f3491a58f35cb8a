/*
 * Reads and writes the object-definition table as a binary cache, each record a fixed sequence of
 * length-prefixed strings and little-endian numbers. Reading appends records to objectDefinitions
 * and upper-cases the name, mesh and texture strings; writing encodes the whole table first and
 * then writes it atomically. RefreshDefinitionCache skips the write when the file already holds
 * the same bytes.
 */
#include "resources/DefinitionCache.h"

#include "platform/Files.h"
#include "platform/LittleEndian.h"
#include "platform/Log.h"
#include "resources/TextCase.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Every string holds 1 to 255 bytes, in reading and in writing.
constexpr std::uint32_t maxStringLength = 255;

// A 32-bit little-endian length, then the bytes with no terminator. A zero length is rejected, so
// empty strings cannot be stored.
bool ReadString(FILE* file, std::string& text)
{
    std::uint32_t length = 0;
    if (!ReadLittleEndian(file, length) || length == 0 || length > maxStringLength)
        return false;
    // The length check above keeps the read within this buffer.
    char bytes[maxStringLength];
    if (std::fread(bytes, 1, length, file) != length)
        return false;
    text.assign(bytes, length);
    return true;
}

bool ReadRecord(FILE* file, ObjectDefinition& definition)
{
    // The field order must match AppendRecord: name, mesh, scale, two textures, transparent,
    // classId, extraText, extraNumber.
    return ReadString(file, definition.name) && ReadString(file, definition.meshFile) &&
           ReadLittleEndian(file, definition.scale) && ReadString(file, definition.texture1) &&
           ReadString(file, definition.texture2) && ReadLittleEndian(file, definition.transparent) &&
           ReadLittleEndian(file, definition.classId) && ReadString(file, definition.extraText) &&
           ReadLittleEndian(file, definition.extraNumber);
}

bool AppendString(std::string& out, const std::string& text)
{
    if (text.empty() || text.size() > maxStringLength)
        return false;
    AppendLittleEndian(out, static_cast<std::uint32_t>(text.size()));
    out += text;
    return true;
}

bool AppendRecord(std::string& out, const ObjectDefinition& definition)
{
    if (!AppendString(out, definition.name) || !AppendString(out, definition.meshFile))
        return false;
    AppendLittleEndian(out, definition.scale);
    if (!AppendString(out, definition.texture1) || !AppendString(out, definition.texture2))
        return false;
    AppendLittleEndian(out, definition.transparent);
    AppendLittleEndian(out, definition.classId);
    if (!AppendString(out, definition.extraText))
        return false;
    AppendLittleEndian(out, definition.extraNumber);
    return true;
}

} // namespace

bool ReadDefinitionCache(std::string_view path)
{
    FILE* file = OpenFile(path, "rb");
    if (!file)
        return false;
    ObjectDefinition definition;
    // Reads until a record fails; a truncated or bad record ends the loop, the earlier records
    // stay and the result is still true.
    while (ReadRecord(file, definition)) {
        definition.name = ToUpperCase(definition.name);
        definition.meshFile = ToUpperCase(definition.meshFile);
        definition.texture1 = ToUpperCase(definition.texture1);
        definition.texture2 = ToUpperCase(definition.texture2);
        // Appends to whatever the table already holds.
        objectDefinitions.push_back(definition);
    }
    std::fclose(file);
    return true;
}

bool EncodeDefinitionCache(const std::vector<ObjectDefinition>& table, std::string& bytes)
{
    // On failure bytes holds a partial encoding, which neither writer then writes.
    bytes.clear();
    for (const ObjectDefinition& definition : table) {
        if (!AppendRecord(bytes, definition))
            return false;
    }
    return true;
}

bool WriteDefinitionCache(std::string_view path, const std::vector<ObjectDefinition>& table)
{
    std::string bytes;
    // Nothing is written if any record cannot be encoded.
    return EncodeDefinitionCache(table, bytes) && WriteFileAtomically(path, bytes.data(), bytes.size());
}

bool WriteDefinitionCache(std::string_view path) { return WriteDefinitionCache(path, objectDefinitions); }

bool RefreshDefinitionCache(std::string_view path)
{
    std::string bytes;
    std::string onDisk;
    if (!EncodeDefinitionCache(objectDefinitions, bytes)) {
        Log(LogLevel::Warning, "definitions", "\"%s\" not written: a definition holds an empty or too long word",
            ResolvePath(path).c_str());
        return false;
    }
    // Identical content leaves the file untouched; a failed read just goes on to write.
    if (ReadWholeFile(path, onDisk) && onDisk == bytes)
        return true;
    // Cleared so the message reports only this write's error, or "unknown error" when it set none.
    errno = 0;
    if (WriteFileAtomically(path, bytes.data(), bytes.size()))
        return true;
    Log(LogLevel::Warning, "definitions", "cannot write \"%s\": %s", ResolvePath(path).c_str(),
        errno ? std::strerror(errno) : "unknown error");
    return false;
}
