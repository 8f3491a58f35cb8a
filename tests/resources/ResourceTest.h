#pragma once
// Fixture for the resource tests: every case starts and ends with empty
// resource tables, real platform state and a private temporary folder that
// is also the working folder (the game's paths are relative to it).
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class ResourceTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Bytes of an archive holding these (name, data) entries in order.
    static std::string Archive(std::initializer_list<std::pair<std::string, std::string>> entries);

    TempDir dir;

private:
    std::filesystem::path previousFolder;
};
