/*
 * Collects the interface art and writes previews of it. AllPictures runs every picture family as
 * its own job through RunInOrder and joins the results in the list's order, so the output order
 * never depends on thread timing. WritePreviews puts each picture over a checkerboard, encodes it
 * as PNG and writes name.png into the folder.
 */
#include "tools/databuilder/Pictures.h"

#include "tools/databuilder/Parallel.h"
#include "tools/databuilder/encode/PictureWriters.h"

#include "platform/Files.h"

#include <filesystem>

namespace {

void Append(Pictures& all, Pictures more)
{
    for (Picture& picture : more)
        all.push_back(std::move(picture));
}

// Squares of 16 pixels alternate two dark shades, so transparent parts of the image show as
// checks. Example: x 20, y 5 gives (1 + 0) % 2 = 1, the lighter 0x2A3440.
Image OverCheckerboard(const Image& image)
{
    Image out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x)
            out.Set(x, y, ((x / 16 + y / 16) % 2) ? Hex(0x2A3440) : Hex(0x1E2630));
    }
    out.Draw(image, 0, 0);
    return out;
}

} // namespace

Pictures AllPictures(const Font& font)
{
    // Heaviest first, so the threads finish together.
    const std::vector<std::function<Pictures()>> families{
        [&] { return LogoPictures(font); },      [&] { return SplashPictures(font); },
        [&] { return MenuStripPictures(font); }, [&] { return CaptionPictures(font); },
        [&] { return OptionsPictures(font); },   [&] { return GlyphPictures(font); },
        [&] { return PowerUpPictures(font); },   [] { return ClockPictures(); },
        [] { return BonusIconPictures(); },      [] { return FishIconPictures(); },
        [] { return HeroPortraitPictures(); },   [] { return OverlayPictures(); },
        [] { return PointerPictures(); },        [&] { return KeyHelpPictures(font); },
        [] { return MinimapPictures(); },
    };
    Pictures all;
    // Families are appended in list order, which fixes the order of every later archive built from
    // this list.
    for (Pictures& family : RunInOrder(families))
        Append(all, std::move(family));
    return all;
}

bool WritePreviews(const Pictures& pictures, const std::string& folder, std::string& error)
{
    std::error_code ec;
    // A folder that cannot be made is not reported here; the first write into it then fails with
    // that path.
    std::filesystem::create_directories(folder, ec);
    for (const Picture& picture : pictures) {
        const std::string bytes = EncodePng(OverCheckerboard(picture.image), false);
        const std::string path = folder + "/" + picture.name + ".png";
        if (!WriteFileAtomically(path, bytes.data(), bytes.size())) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
