#pragma once
// Game-controller input as the keys the keyboard gives, so menus and play
// need nothing of their own for it. Each button and each direction of the
// left stick holds a key; the key goes down when its first holder presses it
// and up when its last one lets go, whichever controller they are on.
#include <functional>
#include <map>
#include <set>
#include <utility>

enum class PadButton { A, B, X, Y, Start, Up, Down, Left, Right };
enum class PadAxis { X, Y }; // positive is right and down

class ControllerKeys {
public:
    // A stick pushed past this fraction of its travel (out of 32767) presses
    // its direction; it must come back inside the release line before that
    // direction can press again, so a stick trembling at the edge gives one
    // press per push.
    static constexpr int kPressLine = 16384;
    static constexpr int kReleaseLine = 8192;

    using KeyChange = std::function<void(int virtualKey, bool down)>;

    void Button(int pad, PadButton button, bool down, const KeyChange& change);
    void Axis(int pad, PadAxis axis, int value, const KeyChange& change);
    // A controller unplugged lets go of everything it held.
    void Remove(int pad, const KeyChange& change);
    void Clear();

    // The key of a button: the d-pad gives the arrows, A Enter, B and Start
    // Escape, X Space and Y the letter M.
    static int KeyFor(PadButton button);

private:
    // Holders are (pad, source); sources are the buttons, then the stick's
    // four directions.
    using Holder = std::pair<int, int>;
    void Hold(int key, Holder holder, bool down, const KeyChange& change);

    std::map<int, std::set<Holder>> holders;
    std::map<std::pair<int, PadAxis>, int> stickSide; // -1, 0 or 1
};
