// The HUD's bonus icons and the row of fish still to deliver.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Icons.h"

#include <array>

namespace {

constexpr int size = 128;

Image Symbol(BonusSymbol symbol)
{
    Image image(size, size);
    DrawBonusSymbol(image, symbol, Rect{8, 8, size - 8.0f, size - 8.0f});
    return image;
}

// The icons stand W/10 wide and overlap by half, so each fish swims up to
// the right across its square and the row reads as a shoal.
Image FishIcon(int number)
{
    Image image(size, size);
    DrawFish(image, size * 0.5f, size * 0.5f, size * 0.92f, 0.785f, FishKind(number));
    return image;
}

} // namespace

Pictures BonusIconPictures()
{
    Pictures pictures;
    pictures.push_back({"SPEED.DDS", Symbol(BonusSymbol::Speed), PictureFormat::DdsArgb});
    pictures.push_back({"HELMET.DDS", Symbol(BonusSymbol::Helmet), PictureFormat::DdsArgb});
    pictures.push_back({"FREEZE.DDS", Symbol(BonusSymbol::Freeze), PictureFormat::DdsArgb});
    pictures.push_back({"DOUBLEFISH.DDS", Symbol(BonusSymbol::DoubleFish), PictureFormat::DdsArgb});
    pictures.push_back({"TIME.DDS", Symbol(BonusSymbol::TimeStop), PictureFormat::DdsArgb});
    return pictures;
}

Pictures FishIconPictures()
{
    Pictures pictures;
    for (int number = 1; number <= 5; ++number)
        pictures.push_back({"FISH2D_" + std::to_string(number) + ".DDS", FishIcon(number), PictureFormat::DdsArgb});
    return pictures;
}
