#pragma once
// A player that steers the hero by itself. Whenever he is ready for a move
// it looks at the board as it is (floes and their timers, drifting floes,
// mines, items, enemies and how far they reach, the clock), searches for
// the quickest safe way to the next fish, a bonus worth the detour or the
// delivery cells, and answers with the arrow key of the first move. The
// caller holds that key down for the frame, so the hero is steered through
// the same keyboard polling as by a player; the board checks, attract mode
// and soak runs use it.

class AutoPlayer {
public:
    // The move (MOVE_LEFT .. MOVE_UP) it makes now, 0 to wait. Nothing
    // while the hero is not ready for a move or on a scripted board.
    int NextMove();
    // The arrow key of NextMove (VK_LEFT, VK_RIGHT, VK_DOWN or VK_UP), or 0.
    int NextKey();

private:
    // When the hero last moved: after a long wait he stops giving enemies
    // a wide berth, since standing still only loses the clock.
    long long lastMoveAt_ = -1;
};

// Holds `key` down and lets the other arrow keys go; 0 lets all go.
void HoldArrowKey(int key);
