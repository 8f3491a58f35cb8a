/*
 * Maps controller buttons and left-stick pushes onto virtual keys, reporting each key change
 * through a callback. Every source holding a key is a (pad, source) holder in that key's set. Hold
 * fires the callback only when a set goes from empty to non-empty or back, so two buttons sharing
 * a key give one press and one release. Axis turns stick values into a side per pad and axis,
 * releasing the old direction's key before pressing the new one.
 */
#include "platform/ControllerKeys.h"
#include "platform/WinTypes.h"

namespace {

constexpr int kStickSource = 100;

int StickKey(PadAxis axis, int side)
{
    if (axis == PadAxis::X)
        return side < 0 ? VK_LEFT : VK_RIGHT;
    return side < 0 ? VK_UP : VK_DOWN;
}

// Stick sources start at 100, clear of the button values: X left 100, X right 101, Y up 102, Y
// down 103.
int StickSource(PadAxis axis, int side) { return kStickSource + 2 * static_cast<int>(axis) + (side < 0 ? 0 : 1); }

// The side the stick is on after `value`, with the hysteresis of the two lines.
int NextSide(int side, int value)
{
    // For example, from side 1 a value of 10000 keeps the push, 5000 drops to 0, and -20000 jumps
    // to -1.
    if (side > 0 && value >= ControllerKeys::kReleaseLine)
        return side;
    if (side < 0 && value <= -ControllerKeys::kReleaseLine)
        return side;
    if (value >= ControllerKeys::kPressLine)
        return 1;
    if (value <= -ControllerKeys::kPressLine)
        return -1;
    return 0;
}

} // namespace

int ControllerKeys::KeyFor(PadButton button)
{
    switch (button) {
    case PadButton::A: return VK_RETURN;
    case PadButton::B:
    // B and Start hold Escape as separate holders, so Escape stays down until both are released.
    case PadButton::Start: return VK_ESCAPE;
    case PadButton::X: return VK_SPACE;
    case PadButton::Y: return 'M';
    case PadButton::Up: return VK_UP;
    case PadButton::Down: return VK_DOWN;
    case PadButton::Left: return VK_LEFT;
    case PadButton::Right: return VK_RIGHT;
    }
    return 0;
}

void ControllerKeys::Hold(int key, Holder holder, bool down, const KeyChange& change)
{
    std::set<Holder>& held = holders[key];
    const bool wasDown = !held.empty();
    if (down)
        held.insert(holder);
    else
        held.erase(holder);
    // Repeating a press or release from the same holder leaves the set's emptiness unchanged, so
    // it fires nothing.
    if (wasDown != !held.empty())
        change(key, !held.empty());
}

void ControllerKeys::Button(int pad, PadButton button, bool down, const KeyChange& change)
{
    Hold(KeyFor(button), {pad, static_cast<int>(button)}, down, change);
}

void ControllerKeys::Axis(int pad, PadAxis axis, int value, const KeyChange& change)
{
    // A missing entry is created as 0, meaning centred.
    int& side = stickSide[{pad, axis}];
    const int next = NextSide(side, value);
    if (next == side)
        return;
    // Releases before pressing, so a straight swing from left to right reports left up, then right
    // down.
    if (side != 0)
        Hold(StickKey(axis, side), {pad, StickSource(axis, side)}, false, change);
    side = next;
    if (side != 0)
        Hold(StickKey(axis, side), {pad, StickSource(axis, side)}, true, change);
}

void ControllerKeys::Remove(int pad, const KeyChange& change)
{
    for (auto& [key, held] : holders) {
        const bool wasDown = !held.empty();
        for (auto it = held.begin(); it != held.end();)
            it = it->first == pad ? held.erase(it) : std::next(it);
        // A key also held from another pad stays down and reports nothing.
        if (wasDown && held.empty())
            change(key, false);
    }
    for (auto it = stickSide.begin(); it != stickSide.end();)
        it = it->first.first == pad ? stickSide.erase(it) : std::next(it);
}

void ControllerKeys::Clear()
{
    // Drops all state without calling back, so keys that were down get no release.
    holders.clear();
    stickSide.clear();
}
