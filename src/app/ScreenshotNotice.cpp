#include "app/ScreenshotNotice.h"

void CGScreenshotNotice::Layout(std::int32_t width, std::int32_t height)
{
    // Letters as large as the high-score names on a 1024-pixel design, the
    // row centred a little above the bottom edge.
    const std::int32_t size = 32 * width / 1024;
    const std::int32_t rowWidth = (static_cast<std::int32_t>(kText.size()) - 1) * (3 * size / 5) + size;
    cells.Layout((width - rowWidth) / 2, height - 2 * size, size, 0xFFFFFFFF);
    letters.Load();
}

void CGScreenshotNotice::Show(std::uint64_t now)
{
    shown = true;
    shownAt = now;
}

bool CGScreenshotNotice::Showing(std::uint64_t now) const { return shown && now - shownAt < kShownFor; }

void CGScreenshotNotice::Draw(std::uint64_t now)
{
    if (!Showing(now))
        return;
    for (int i = 0; i < cells.kCount; ++i)
        if (kText[i] >= 'A' && kText[i] <= 'Z')
            cells.Draw(i, letters.Letter(kText[i] - 'A' + 1));
}

void CGScreenshotNotice::Release()
{
    CGPartGroup::Release();
    letters.Forget();
    shown = false;
}
