#pragma once
// The binary cache of the object definitions: records back to back with no
// header. Each record: name, mesh file (strings), scale (float32), texture 1,
// texture 2 (strings), transparent, class id (int32), extra text (string),
// extra number (int32). A string is an int32 byte count (1..255) and the
// bytes; everything is little-endian.
#include "resources/ObjectDefinitions.h"

#include <string>
#include <string_view>
#include <vector>

// Appends the complete records of the cache to objectDefinitions, stopping at
// the first incomplete one (short read, empty string, string over 255 bytes).
// False only when the file cannot be opened.
bool ReadDefinitionCache(std::string_view path);

// Writes objectDefinitions as a cache file, replacing it whole. False when
// the file cannot be written.
bool WriteDefinitionCache(std::string_view path);
// The same for any table. False, writing nothing, when a record holds a
// string the reader would not give back (empty or over 255 bytes).
bool WriteDefinitionCache(std::string_view path, const std::vector<ObjectDefinition>& table);
// Writes objectDefinitions as the cache unless the file already holds
// exactly these records; a failure is logged. False when it could not be
// written.
bool RefreshDefinitionCache(std::string_view path);
// The cache bytes of a table, under the same rule.
bool EncodeDefinitionCache(const std::vector<ObjectDefinition>& table, std::string& bytes);
