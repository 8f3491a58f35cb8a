#pragma once
// "SCREENSHOT SAVED" in the game's own name letters, at the bottom of the
// screen for two seconds after a screenshot was written.
#include "ui/ScreenParts.h"
#include "ui/widgets/CellRow.h"
#include "ui/widgets/Glyphs.h"

#include <cstdint>
#include <string_view>

class CGScreenshotNotice : public CGPartGroup {
public:
    static constexpr std::string_view kText = "SCREENSHOT SAVED";
    static constexpr std::uint64_t kShownFor = 2000; // milliseconds

    void Layout(std::int32_t width, std::int32_t height);
    void Show(std::uint64_t now);
    // Nothing once kShownFor has passed since Show.
    void Draw(std::uint64_t now);
    bool Showing(std::uint64_t now) const;

    void Release() override;
    void ListParts(CGScreenParts& parts) override { parts.Add(cells); }

private:
    CGCellRow<static_cast<int>(kText.size())> cells;
    CGLetterGlyphs letters;
    bool shown = false;
    std::uint64_t shownAt = 0;
};
