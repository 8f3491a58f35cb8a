/*
 * Implements the shared resource fixture. SetUp resets platform and resource state, then makes the
 * test's temporary folder the working folder. TearDown undoes these steps in reverse order, and
 * Archive packs entries with the folder-file encoder.
 */
#include "ResourceTest.h"

#include "platform/PlatformState.h"
#include "resources/ResourceState.h"
#include "tools/resourcewriters/FolderFileWriter.h"

void ResourceTest::SetUp()
{
    ResetPlatformState();
    ResetResourceState();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
}

void ResourceTest::TearDown()
{
    std::filesystem::current_path(previousFolder);
    ResetResourceState();
    ResetPlatformState();
}

std::string ResourceTest::Archive(std::initializer_list<std::pair<std::string, std::string>> entries)
{
    std::vector<FolderFileEntry> list;
    for (const auto& [name, data] : entries)
        list.push_back({name, data});
    std::string bytes;
    std::string error;
    // An encoding failure fails the test with the encoder's message, but the function still
    // returns whatever bytes were produced.
    EXPECT_TRUE(EncodeFolderFile(list, bytes, error)) << error;
    return bytes;
}
