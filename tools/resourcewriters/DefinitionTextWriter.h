#pragma once
// Writes the object-definition text in the form ParseDefinitions reads.
#include "resources/ObjectDefinitions.h"

#include <string>
#include <string_view>
#include <vector>

// One line per definition after a comment naming the columns. Reading the
// text back gives the same table, with name, mesh file and textures in upper
// case. False (with a reason in `error`) when a definition cannot be written
// so: an empty word, a word over 255 bytes or holding blanks, NUL or byte
// 0xFF, a name starting with "//", a scale that is not a finite number, a
// class id no keyword stands for, or a line over 1024 bytes.
bool FormatDefinitionText(const std::vector<ObjectDefinition>& table, std::string& text, std::string& error);

// Formats and replaces the file at `path` whole.
bool WriteDefinitionText(std::string_view path, const std::vector<ObjectDefinition>& table, std::string& error);
