// The text tables and the language chosen through "par.lv".
#include "uninstall/core/LanguageFile.h"
#include "uninstall/core/Texts.h"

#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

// A message with a fixed count of spaces around it: the table, the language slot, and the spaces
// expected before and after the text.
struct Padding {
    const TextTable* table;
    int language;
    size_t before;
    size_t after;
};

// gtest prints a failing case through this. Any table other than successTexts is labelled "error",
// which fits because the cases use only these two tables.
void PrintTo(const Padding& c, std::ostream* out)
{
    *out << (c.table == &successTexts ? "success" : "error") << " language " << c.language;
}

class TextPadding : public testing::TestWithParam<Padding> {};

// The message texts keep their surrounding spaces exactly.
TEST_P(TextPadding, SpacesAroundTheTextAreKept)
{
    const Padding& padding = GetParam();
    const std::string_view text = (*padding.table)[padding.language];
    EXPECT_EQ(text.find_first_not_of(' '), padding.before) << text;
    EXPECT_EQ(text.size() - 1 - text.find_last_not_of(' '), padding.after) << text;
}

INSTANTIATE_TEST_SUITE_P(Messages, TextPadding,
                         testing::Values(Padding{&successTexts, 0, 0, 0}, Padding{&successTexts, 2, 5, 5},
                                         Padding{&successTexts, 4, 3, 3}, Padding{&successTexts, 5, 3, 3},
                                         Padding{&successTexts, 6, 2, 2}, Padding{&errorTexts, 0, 2, 2},
                                         Padding{&errorTexts, 2, 5, 5}, Padding{&errorTexts, 4, 3, 3},
                                         Padding{&errorTexts, 5, 3, 3}, Padding{&errorTexts, 6, 3, 2}),
                         CaseName());

// Slots 1 and 3 of these tables hold only a row of lowercase x, checked for both letter and
// length. A real text or a changed length in those slots fails here.
TEST(Texts, PlaceholderSlotsHoldRowsOfX)
{
    struct Placeholder {
        const TextTable* table;
        int language;
        size_t letters;
    };
    const Placeholder placeholders[] = {
        {&promptTexts, 1, 9}, {&promptTexts, 3, 10}, {&uninstallTexts, 1, 9},     {&uninstallTexts, 3, 10},
        {&cancelTexts, 1, 6}, {&cancelTexts, 3, 6},  {&successTexts, 1, 20},      {&successTexts, 3, 20},
        {&errorTexts, 1, 20}, {&errorTexts, 3, 20},  {&notInstalledTexts, 1, 20}, {&notInstalledTexts, 3, 20},
        {&keptTexts, 1, 20},  {&keptTexts, 3, 20},   {&moreKeptTexts, 1, 20},     {&moreKeptTexts, 3, 20},
    };
    for (const Placeholder& p : placeholders)
        EXPECT_EQ((*p.table)[p.language], std::string(p.letters, 'x')) << "slot " << p.language;
}

// Whole strings are compared, so any change of wording, quoting or the spaces around the Polish
// success text fails. The Hungarian prompt is reached by slot number 5.
TEST(Texts, EnglishAndPolishDialogTexts)
{
    EXPECT_EQ(titleTexts[LANGUAGE_ENGLISH], "Uninstall Floebound Demo");
    EXPECT_EQ(promptTexts[LANGUAGE_ENGLISH],
              "Choose \"Uninstall\" to delete Floebound Demo or press \"Cancel\" to leave the program.");
    EXPECT_EQ(uninstallTexts[LANGUAGE_ENGLISH], "Uninstall");
    EXPECT_EQ(cancelTexts[LANGUAGE_ENGLISH], "Cancel");
    EXPECT_EQ(titleTexts[LANGUAGE_POLISH], "Deinstalator Floebound Demo");
    EXPECT_EQ(promptTexts[LANGUAGE_POLISH],
              "Naciśnij \"Odinstaluj\" aby odinstalować Floebound Demo lub \"Anuluj\" aby opuścić deinstalator.");
    EXPECT_EQ(uninstallTexts[LANGUAGE_POLISH], "Odinstaluj");
    EXPECT_EQ(cancelTexts[LANGUAGE_POLISH], "Anuluj");
    EXPECT_EQ(successTexts[LANGUAGE_POLISH], "   Deinstalacja zakończona pomyślnie.   ");
    // The grave accents of the Hungarian prompt are part of the text.
    EXPECT_EQ(promptTexts[5], "Az Floebound Demo eltávolításához válasszd az `Eltávolítás`-t, a programból való "
                              "kilépéshez a `Mégsem`-et");
}

// The texts added for files kept and folders refused exist in every language.
TEST(Texts, EveryLanguageSaysWhatWasKeptOrRefused)
{
    // Each text must be longer than the 20-letter rows of x, so none of these languages can be
    // left with a placeholder.
    for (const TextTable* table : {&notInstalledTexts, &keptTexts, &moreKeptTexts})
        for (int language : {0, LANGUAGE_ENGLISH, LANGUAGE_POLISH, 5, 6})
            EXPECT_GT((*table)[language].size(), 20u) << language;
    EXPECT_EQ(notInstalledTexts[LANGUAGE_ENGLISH], "Floebound Demo is not installed in this folder, or its list of "
                                                   "installed files is missing or damaged. Nothing was removed.");
    EXPECT_EQ(keptTexts[LANGUAGE_POLISH], "Te pliki nie zostały zainstalowane z Floebound Demo i pozostały w folderze");
}

// One par.lv case: the bytes written, whether the file is left out, and the slot
// ReadLanguageNumber must return.
struct LanguageCase {
    const char* name;
    std::string bytes; // nothing written when empty and `missing`
    bool missing;
    int expected;
};

class LanguageFile : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageFile, ChoosesTheTextSlot)
{
    const LanguageCase& c = GetParam();
    TempDir folder;
    if (!c.missing)
        folder.Write("par.lv", c.bytes);
    // ReadLanguageNumber is given the folder and must find par.lv inside it.
    EXPECT_EQ(ReadLanguageNumber(folder.Path().string()), c.expected);
}

// The cases fix the rule: the first four bytes form a number with the low byte first, and later
// bytes are ignored. English is returned for a missing, empty or three-byte file. It is also
// returned for 7, for a value with its top byte set, and for four 0xff bytes.
INSTANTIATE_TEST_SUITE_P(
    Bytes, LanguageFile,
    testing::Values(LanguageCase{"Missing", "", true, LANGUAGE_ENGLISH},
                    LanguageCase{"Empty", "", false, LANGUAGE_ENGLISH},
                    LanguageCase{"ThreeBytes", std::string("\x04\x00\x00", 3), false, LANGUAGE_ENGLISH},
                    LanguageCase{"Polish", std::string("\x04\x00\x00\x00", 4), false, LANGUAGE_POLISH},
                    LanguageCase{"Czech", std::string("\x00\x00\x00\x00", 4), false, 0},
                    LanguageCase{"Slovak", std::string("\x06\x00\x00\x00", 4), false, 6},
                    LanguageCase{"LongerFileUsesFirstFour", std::string("\x05\x00\x00\x00\x01", 5), false, 5},
                    LanguageCase{"PastTheTables", std::string("\x07\x00\x00\x00", 4), false, LANGUAGE_ENGLISH},
                    LanguageCase{"HighByteSet", std::string("\x04\x00\x00\x01", 4), false, LANGUAGE_ENGLISH},
                    LanguageCase{"Negative", std::string("\xff\xff\xff\xff", 4), false, LANGUAGE_ENGLISH}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// Something other than a regular file where par.lv should be must also give English. A folder has
// no bytes to read. A named pipe with no writer would hold a plain read-only open forever, so the
// call must come back without waiting.
TEST(LanguageFileKinds, FolderOrPipeInsteadOfAFileGivesEnglish)
{
    TempDir folder;
    std::filesystem::create_directory(folder / "par.lv");
    EXPECT_EQ(ReadLanguageNumber(folder.Path().string()), LANGUAGE_ENGLISH);

    TempDir other;
    // ASSERT stops the test if the pipe cannot be made, since the next check would then only test
    // a missing file.
    ASSERT_EQ(mkfifo((other / "par.lv").c_str(), 0600), 0);
    // A pipe with no writer must not block the uninstaller.
    EXPECT_EQ(ReadLanguageNumber(other.Path().string()), LANGUAGE_ENGLISH);
}

} // namespace
