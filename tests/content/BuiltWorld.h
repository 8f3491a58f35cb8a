#pragma once
// The game's own loaders over the built data folder: a recording device,
// the folder as working folder and start directory, the object and texture
// archives open as the renderer opens them, the particle code connected and
// the definition text parsed. Every table is emptied before and after.
#include "support/RecordingDevice.h"

#include <gtest/gtest.h>

#include <filesystem>

class BuiltWorld : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    RecordingRenderDevice recording_;
    std::filesystem::path previousFolder_;
};
