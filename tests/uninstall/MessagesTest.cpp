// The final message: the success text alone, or with the folder and the files kept.
#include "uninstall/core/Messages.h"
#include "uninstall/core/Texts.h"

#include <gtest/gtest.h>

namespace {

TEST(RemovedMessage, NothingKeptIsTheSuccessTextAlone)
{
    // In every language, an empty kept list gives exactly the success text, with no folder line.
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
        EXPECT_EQ(RemovedMessage(language, "/home/ann/Demo", {}), successTexts[language]);
}

TEST(RemovedMessage, ListsTheFolderAndTheKeptFiles)
{
    // After the success text comes a blank line, the explanation, the folder, a blank line, then
    // the kept names in the given order, one per line, with no final line break.
    EXPECT_EQ(RemovedMessage(LANGUAGE_ENGLISH, "/home/ann/Demo", {"Sound/my_song.ogg", "letter.txt"}),
              "     Uninstallation successful.     \n\n"
              "These files were not installed with Floebound Demo and were left in the folder:\n"
              "/home/ann/Demo\n\n"
              "Sound/my_song.ogg\n"
              "letter.txt");
}

TEST(RemovedMessage, ManyKeptFilesAreCountedBeyondTheLimit)
{
    std::vector<std::string> kept;
    // With maxListedFiles + 3 names, file0 through file(maxListedFiles-1) are listed, and the last
    // line counts the other 3.
    for (size_t i = 0; i < maxListedFiles + 3; ++i)
        kept.push_back("file" + std::to_string(i));
    const std::string message = RemovedMessage(LANGUAGE_POLISH, "/d", kept);
    // The line breaks around the name make sure the last listed name is a whole line, not a prefix
    // of a longer one.
    EXPECT_NE(message.find("\nfile" + std::to_string(maxListedFiles - 1) + "\n"), std::string::npos);
    EXPECT_EQ(message.find("file" + std::to_string(maxListedFiles)), std::string::npos);
    const std::string ending = "\nDalsze pliki, których tu nie wymieniono: 3";
    EXPECT_EQ(message.substr(message.size() - ending.size()), ending);
}

// A name with a line break still takes one line of the list.
TEST(RemovedMessage, ControlCharactersInNamesShowAsQuestionMarks)
{
    // The literal is split so that "d" does not join the "\x7f" hex escape, which would otherwise
    // take it as another hex digit.
    const std::string message = RemovedMessage(LANGUAGE_ENGLISH, "/d\tx",
                                               {"a\nb\rc\x7f"
                                                "d"});
    // Tab, line feed, carriage return and DEL each become "?", in the folder line as well as in
    // the name.
    EXPECT_NE(message.find("\n/d?x\n\na?b?c?d"), std::string::npos) << message;
}

TEST(NotInstalledMessage, NamesTheFolder)
{
    // The folder follows the not-installed text after a single line break.
    EXPECT_EQ(NotInstalledMessage(LANGUAGE_ENGLISH, "/home/ann/Downloads"),
              std::string(notInstalledTexts[LANGUAGE_ENGLISH]) + "\n/home/ann/Downloads");
}

} // namespace
