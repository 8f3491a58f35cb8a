#pragma once
// Fixture of the particle tests that draw with OpenGL off screen: the
// renderer's own device on a small window, a virtual clock, the test
// effects written as particle-definition files and defined by name.
#include "platform/Clock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class GlEffectTest : public testing::Test {
protected:
    static constexpr int pictureWidth = 200;
    static constexpr int pictureHeight = 150;

    void SetUp() override;
    void TearDown() override;

    // One frame `milliseconds` after the last: frame begin with the camera,
    // the effect pass, and the back buffer when `picture` is given.
    void Frame(std::uint32_t milliseconds, std::vector<std::uint32_t>* picture = nullptr);

    TempDir dir;
    VirtualClock clock{100000};

private:
    HWND window_ = nullptr;
};
