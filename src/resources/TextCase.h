#pragma once
// Letter case of the game's names: ASCII letters only, whatever the locale,
// because names are bytes from data files.
#include <string>
#include <string_view>

std::string ToUpperCase(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
