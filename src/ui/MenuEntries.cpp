/*
 * Gives every menu the same entry handling over an inclusive range first..last of its entries
 * array. LayoutEntry creates an entry and its hit mask, EntryUnderMouse hit-tests, FollowMouse
 * moves the selection to the hovered entry, and DrawEntries draws each frame.
 */
#include "ui/MenuEntries.h"
#include "gfx/RenderGlobals.h"
#include "ui/InterfaceSounds.h"

void LayoutEntry(CGAnimatedBackPicture& entry, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom, float u0, float v0, float u1, float v1, const CGTexture* maskSource)
{
    entry.Create(left, top, u0, v0, right, bottom, u1, v1, 0xFFFFFFFF, 1.0f);
    entry.BuildHitMask(maskSource);
}

int EntryUnderMouse(const CGAnimatedBackPicture* entries, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (entries[i].ContainsPoint())
            return i;
    return -1;
}

void FollowMouse(const CGAnimatedBackPicture* entries, int first, int last, int& selected)
{
    if (!windowInput.mouseMoved)
        return;
    const int hovered = EntryUnderMouse(entries, first, last);
    // Hovering the entry that is already selected leaves it alone, so the move sound is not
    // repeated every frame.
    if (hovered < 0 || hovered == selected)
        return;
    selected = hovered;
    PlayInterfaceSound(kMoveSound);
}

void DrawEntries(CGAnimatedBackPicture* entries, int first, int last, int selected, const CGMenuStrip& strip)
{
    for (int i = first; i <= last; ++i) {
        const bool highlighted = i == selected;
        // The animation is set every frame, so an entry stops pulsing once it loses the selection.
        entries[i].SetAnimated(highlighted);
        entries[i].Draw(highlighted ? strip.highlighted : strip.normal);
    }
}
