#pragma once
// Comparing a drawn picture with a golden PNG kept beside the tests. With
// FLOEBOUND_UPDATE_GOLDEN=1 in the environment the PNG is written instead,
// to be looked at and committed. Header only: a suite that includes it links
// stb (PkgConfig::STB).
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// `argb` holds 0xAARRGGBB pixels, top row first. Each red, green and blue
// value may differ from the golden one by `tolerance`; alpha is not stored.
inline ::testing::AssertionResult MatchesGoldenImage(const std::vector<std::uint32_t>& argb, int width, int height,
                                                     const std::string& path, int tolerance = 6)
{
    if (argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return ::testing::AssertionFailure() << "picture holds " << argb.size() << " pixels, not " << width << "x"
                                             << height;
    const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    const char* update = std::getenv("FLOEBOUND_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::vector<unsigned char> rgb;
        for (std::uint32_t pixel : argb)
            for (int shift : {16, 8, 0})
                rgb.push_back(static_cast<unsigned char>(channel(pixel, shift)));
        if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3))
            return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> golden(stbi_load(path.c_str(), &w, &h, &channels, 3), stbi_image_free);
    if (!golden)
        return ::testing::AssertionFailure() << "no golden picture " << path << " (FLOEBOUND_UPDATE_GOLDEN=1 writes it)";
    if (w != width || h != height)
        return ::testing::AssertionFailure() << "golden picture " << path << " is " << w << "x" << h;
    std::size_t differing = 0;
    int worst = 0;
    std::ostringstream first;
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const int shifts[3] = {16, 8, 0};
        for (int c = 0; c < 3; ++c) {
            const int difference = std::abs(channel(argb[i], shifts[c]) - static_cast<int>(golden.get()[3 * i + c]));
            worst = std::max(worst, difference);
            if (difference > tolerance && differing++ == 0)
                first << ", first at (" << i % width << ", " << i / width << ")";
        }
    }
    if (differing)
        return ::testing::AssertionFailure() << differing << " channel values differ from " << path << " by more than "
                                             << tolerance << ", worst " << worst << first.str();
    return ::testing::AssertionSuccess();
}
