// The sound archive holds a sound for every name the game plays and the two
// pieces of music, and nothing else.
#include "ContentData.h"

#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "resources/DefinitionText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

// Parses the built definitions afresh for each test, after clearing any left from earlier tests.
// Message boxes raised while parsing go to a handler that shows nothing. TearDown restores an
// empty handler and clears the definitions again.
class SoundArchiveContents : public testing::Test {
protected:
    void SetUp() override
    {
        objectDefinitions.clear();
        SetMessageBoxHandler([](const std::string&, const std::string&) {});
        ASSERT_TRUE(ParseDefinitions((BuiltFolder() / "ObjectsInfo/ObjectsInfo.txt").string()));
    }
    void TearDown() override
    {
        SetMessageBoxHandler({});
        objectDefinitions.clear();
    }
};

// Every "WAVE_" name written in the game's sources.
std::set<std::string> NamesPlayedByTheGame()
{
    std::set<std::string> names;
    // Captures the quoted WAVE_ name without its quotes. The set keeps each name once however
    // often it appears.
    const std::regex name("\"(WAVE_[A-Za-z0-9_]+)\"");
    for (const char* folder : {"app", "game", "ui", "audio", "render", "scene"}) {
        const fs::path root = fs::path(SOURCE_ROOT) / "src" / folder;
        // A missing source folder records a failure, but the other folders are still scanned.
        // Files that are not regular or cannot be read are skipped.
        if (!fs::is_directory(root)) {
            ADD_FAILURE() << "no source folder " << root;
            continue;
        }
        for (const auto& file : fs::recursive_directory_iterator(root)) {
            std::string text;
            if (!file.is_regular_file() || !ReadWholeFile(file.path().string(), text))
                continue;
            for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
    return names;
}

// Each name must resolve to a definition of class WAVE whose file is an entry of the sound
// archive.
TEST_F(SoundArchiveContents, HoldsTheSoundOfEveryNameTheGamePlays)
{
    const std::set<std::string> played = NamesPlayedByTheGame();
    EXPECT_FALSE(played.empty());
    for (const std::string& name : played) {
        const ObjectDefinition* definition = LookUpDefinition(name);
        ASSERT_NE(definition, nullptr) << name;
        EXPECT_EQ(definition->classId, CLASS_ID_WAVE) << name;
        EXPECT_EQ(SoundArchive().count(definition->meshFile), 1u) << name << " wants " << definition->meshFile;
    }
}

// The archive's entry names must equal the two music files plus each WAVE definition's file, with
// no extra entries and no missing ones. The set merges files shared by several definitions. The
// total of 25 is pinned, and every entry must hold bytes.
TEST_F(SoundArchiveContents, HoldsEachSoundDefinitionsFileAndBothPiecesOfMusicOnly)
{
    std::set<std::string> expected{"MUSIC.OGG", "MUSICMENU.OGG"};
    for (const ObjectDefinition& d : objectDefinitions) {
        if (d.classId == CLASS_ID_WAVE)
            expected.insert(d.meshFile);
    }
    std::set<std::string> entries;
    for (const auto& [name, bytes] : SoundArchive()) {
        entries.insert(name);
        EXPECT_FALSE(bytes.empty()) << name;
    }
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(entries.size(), 25u);
}

} // namespace
