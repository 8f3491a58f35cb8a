#pragma once
// The pattern every menu shares: entries are animated pictures cut from a
// normal and a highlighted strip, answering the mouse over the opaque part
// of the normal strip. The selected entry pulses with the highlighted strip.
#include "render/pictures/AnimatedBackPicture.h"
#include "ui/ScreenParts.h"
#include "ui/ScreenTexture.h"

#include <cstdint>

// The two strip textures of a menu.
struct CGMenuStrip : CGPartGroup {
    CGScreenTexture normal;
    CGScreenTexture highlighted;

    void Obtain(std::string_view normalName, std::string_view highlightedName)
    {
        normal.Obtain(normalName);
        highlighted.Obtain(highlightedName);
    }
    void ListParts(CGScreenParts& parts) override { parts.Add(normal).Add(highlighted); }
};

// Lays an entry out over its band of the strip, white, with its hit mask
// from the band of `maskSource`.
void LayoutEntry(CGAnimatedBackPicture& entry, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom, float u0, float v0, float u1, float v1, const CGTexture* maskSource);

// The lowest index in first..last whose entry is under the mouse, or -1.
int EntryUnderMouse(const CGAnimatedBackPicture* entries, int first, int last);

// Only on frames in which the mouse moved, so that a resting mouse does not
// undo a keyboard move: the entry under it becomes `selected`, with the move
// sound when that changes it.
void FollowMouse(const CGAnimatedBackPicture* entries, int first, int last, int& selected);

// Entries first..last: the selected one pulsing with the highlighted strip,
// the others still with the normal one.
void DrawEntries(CGAnimatedBackPicture* entries, int first, int last, int selected, const CGMenuStrip& strip);
