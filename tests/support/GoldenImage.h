#pragma once
// Comparing a drawn picture with a golden PNG kept beside the tests. With
// FLOEBOUND_UPDATE_GOLDEN=1 in the environment the PNG is written instead,
// to be looked at and committed. A picture that differs is written beside
// the test program, with a picture of where it differs, into
// "golden-failures/" of the folder the test runs in. Header only: a suite
// that includes it links stb (PkgConfig::STB).
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace golden_image {

inline bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<unsigned char>& rgb)
{
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

// The drawn picture as "NAME.actual.png" and its differences as
// "NAME.diff.png": the golden picture darkened where it matches, red where
// it does not, the brighter the larger the difference. Returns where they went.
inline std::string WriteFailure(const std::vector<unsigned char>& actual, const unsigned char* golden, int width,
                                int height, const std::string& goldenPath, int tolerance)
{
    const std::filesystem::path folder = std::filesystem::current_path() / "golden-failures";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string stem = std::filesystem::path(goldenPath).stem().string();
    std::vector<unsigned char> diff(actual.size());
    for (std::size_t i = 0; i < actual.size(); i += 3) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(actual[i + c]) - int(golden[i + c])));
        if (worst > tolerance) {
            diff[i] = static_cast<unsigned char>(std::min(255, 96 + 4 * worst));
            diff[i + 1] = diff[i + 2] = 0;
        } else {
            for (std::size_t c = 0; c < 3; ++c)
                diff[i + c] = static_cast<unsigned char>(golden[i + c] / 4);
        }
    }
    const auto actualPath = folder / (stem + ".actual.png");
    const auto diffPath = folder / (stem + ".diff.png");
    if (!WritePng(actualPath, width, height, actual) || !WritePng(diffPath, width, height, diff))
        return "(cannot write the pictures into " + folder.string() + ")";
    return actualPath.string() + " and " + diffPath.string();
}

} // namespace golden_image

// `argb` holds 0xAARRGGBB pixels, top row first. Each red, green and blue
// value may differ from the golden one by `tolerance`; alpha is not stored.
inline ::testing::AssertionResult MatchesGoldenImage(const std::vector<std::uint32_t>& argb, int width, int height,
                                                     const std::string& path, int tolerance = 6)
{
    if (argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return ::testing::AssertionFailure()
               << "picture holds " << argb.size() << " pixels, not " << width << "x" << height;
    const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    std::vector<unsigned char> rgb;
    for (std::uint32_t pixel : argb)
        for (int shift : {16, 8, 0})
            rgb.push_back(static_cast<unsigned char>(channel(pixel, shift)));
    const char* update = std::getenv("FLOEBOUND_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (!golden_image::WritePng(path, width, height, rgb))
            return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> golden(stbi_load(path.c_str(), &w, &h, &channels, 3), stbi_image_free);
    if (!golden)
        return ::testing::AssertionFailure()
               << "no golden picture " << path << " (FLOEBOUND_UPDATE_GOLDEN=1 writes it)";
    if (w != width || h != height)
        return ::testing::AssertionFailure() << "golden picture " << path << " is " << w << "x" << h;
    std::size_t differing = 0;
    int worst = 0;
    std::ostringstream first;
    for (std::size_t i = 0; i < argb.size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            const int difference = std::abs(int(rgb[3 * i + c]) - int(golden.get()[3 * i + c]));
            worst = std::max(worst, difference);
            if (difference > tolerance && differing++ == 0)
                first << ", first at (" << i % width << ", " << i / width << ")";
        }
    }
    if (differing)
        return ::testing::AssertionFailure()
               << differing << " channel values differ from " << path << " by more than " << tolerance << ", worst "
               << worst << first.str() << "; drawn and differences in "
               << golden_image::WriteFailure(rgb, golden.get(), width, height, path, tolerance);
    return ::testing::AssertionSuccess();
}
