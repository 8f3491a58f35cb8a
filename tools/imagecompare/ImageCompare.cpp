// floebound-imagecompare SHOT GOLDEN [TOLERANCE [MAX_PERCENT]]
//
// Compares a screenshot with a golden picture kept at a quarter of its width
// and height: each golden pixel stands for the mean of a 4 x 4 block of the
// shot, so water ripples and small moves fade while another screen, a
// missing panel or a black frame do not. A golden pixel differs when one of
// its red, green and blue values is off by more than TOLERANCE (default 24);
// the pictures match when at most MAX_PERCENT (default 2) of them differ.
// With FLOEBOUND_UPDATE_GOLDEN=1 the golden picture is written from the shot
// instead. Exit status: 0 match (or written), 1 differ, 2 error.
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBlock = 4;

using Pixels = std::unique_ptr<stbi_uc, void (*)(void*)>;

Pixels Load(const char* path, int& width, int& height)
{
    int channels = 0;
    return Pixels(stbi_load(path, &width, &height, &channels, 3), stbi_image_free);
}

// The shot reduced by the block means, in RGB.
std::vector<unsigned char> Reduce(const stbi_uc* shot, int width, int height, int& outWidth, int& outHeight)
{
    outWidth = width / kBlock;
    outHeight = height / kBlock;
    std::vector<unsigned char> reduced(static_cast<std::size_t>(outWidth) * outHeight * 3);
    for (int y = 0; y < outHeight; ++y)
        for (int x = 0; x < outWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kBlock; ++dy)
                    for (int dx = 0; dx < kBlock; ++dx)
                        sum += shot[((y * kBlock + dy) * width + x * kBlock + dx) * 3 + c];
                reduced[(static_cast<std::size_t>(y) * outWidth + x) * 3 + c] = static_cast<unsigned char>(
                    sum / (kBlock * kBlock));
            }
    return reduced;
}

int Fail(const std::string& text)
{
    std::fprintf(stderr, "floebound-imagecompare: %s\n", text.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: floebound-imagecompare SHOT GOLDEN [TOLERANCE [MAX_PERCENT]]\n");
        return 2;
    }
    const char* shotPath = argv[1];
    const char* goldenPath = argv[2];
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 24;
    const double maxPercent = argc > 4 ? std::atof(argv[4]) : 2.0;

    int width = 0, height = 0;
    const Pixels shot = Load(shotPath, width, height);
    if (!shot)
        return Fail(std::string("cannot read ") + shotPath);
    int w = 0, h = 0;
    const std::vector<unsigned char> reduced = Reduce(shot.get(), width, height, w, h);
    if (w == 0 || h == 0)
        return Fail(std::string(shotPath) + " is too small");

    const char* update = std::getenv("FLOEBOUND_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (!stbi_write_png(goldenPath, w, h, 3, reduced.data(), w * 3))
            return Fail(std::string("cannot write ") + goldenPath);
        std::printf("%s: written from %s\n", goldenPath, shotPath);
        return 0;
    }

    int gw = 0, gh = 0;
    const Pixels golden = Load(goldenPath, gw, gh);
    if (!golden)
        return Fail(std::string("cannot read ") + goldenPath + " (FLOEBOUND_UPDATE_GOLDEN=1 writes it)");
    if (gw != w || gh != h) {
        std::printf("%s: %dx%d, the golden %s stands for %dx%d\n", shotPath, width, height, goldenPath, gw * kBlock,
                    gh * kBlock);
        return 1;
    }
    long differing = 0;
    for (std::size_t i = 0; i < reduced.size(); i += 3) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(reduced[i + c]) - int(golden.get()[i + c])) > tolerance) {
                ++differing;
                break;
            }
        }
    }
    const double percent = 100.0 * static_cast<double>(differing) / (static_cast<double>(w) * h);
    const bool match = percent <= maxPercent;
    std::printf("%s: %.2f%% of %s differs (at most %.2f%%, tolerance %d)%s\n", shotPath, percent, goldenPath,
                maxPercent, tolerance, match ? "" : ": DIFFERENT");
    return match ? 0 : 1;
}
