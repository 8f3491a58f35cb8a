#pragma once
// The hand-written definition text: one definition per line, nine fields
// separated by spaces ("%s %s %f %s %s %d %s %s %d": name, mesh file, scale,
// texture 1, texture 2, transparent, class keyword, extra text, extra number).
// Tabs are dropped rather than treated as separators; empty lines and lines
// starting with "//" are skipped.
#include "resources/ObjectDefinitions.h"

#include <string_view>

// Appends the definitions of the file to objectDefinitions. At the first
// line that does not hold nine valid fields, shows the definition error box
// and returns false, keeping the definitions before that line. False also
// when the file cannot be opened.
bool ParseDefinitions(std::string_view path);

// What a line is, after tabs are dropped.
enum class DefinitionLine { Skipped, Valid, Invalid };
// Reads one line (without its end) into `definition` when it is valid.
DefinitionLine ParseDefinitionLine(std::string_view line, ObjectDefinition& definition);
