#pragma once
// Fixture for the tests that draw with OpenGL: the renderer's device on a
// 640 × 480 window, and the drawn frame compared with a golden picture kept
// in tests/ui/golden (FLOEBOUND_UPDATE_GOLDEN=1 rewrites it).
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <functional>

class GlScreenTest : public testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    void SetUp() override;
    void TearDown() override;

    // Clears to `background`, draws, and compares the frame with `golden`.
    void ExpectFrame(D3DCOLOR background, const std::function<void()>& draw, const char* golden, int tolerance);

    HWND window = nullptr;
    IDirect3D8* adapter = nullptr;
};
