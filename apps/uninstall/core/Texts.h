#pragma once
// The uninstaller's texts, one entry per language slot chosen at installation.
// Slots 1 and 3 hold placeholder rows. All texts are UTF-8.
#include <array>
#include <string_view>

constexpr int LANGUAGE_COUNT = 7;
constexpr int LANGUAGE_ENGLISH = 2;
constexpr int LANGUAGE_POLISH = 4;

using TextTable = std::array<std::string_view, LANGUAGE_COUNT>;

extern const TextTable titleTexts;
extern const TextTable promptTexts;
extern const TextTable uninstallTexts;
extern const TextTable cancelTexts;
extern const TextTable successTexts;
extern const TextTable errorTexts;
extern const TextTable notInstalledTexts;
extern const TextTable keptTexts;
extern const TextTable moreKeptTexts;
