#pragma once
// The player's character, as far as the game flow steers and follows him.

enum HeroState {
    HS_JUMPING = 0,
    HS_PUSHED = 1,
    HS_STANDING = 2,
    HS_COMPLETE = 3,
    HS_KILLED = 4,
    HS_TIME_OVER = 5,
    HS_DROWNED = 6,
    HS_BUMPING = 7,
};

// Moves: 1 left (column - 1), 2 right (column + 1), 3 down (row - 1), 4 up (row + 1).
enum HeroMove {
    MOVE_LEFT = 1,
    MOVE_RIGHT = 2,
    MOVE_DOWN = 3,
    MOVE_UP = 4,
};

class CGHeroe {
public:
    virtual ~CGHeroe() = default;

    // Starts a jump in the given direction.
    virtual void Move(int direction) = 0;
    // Whether his body exists in the scene.
    virtual bool HasBody() const = 0;
    // Where his body stands on the ground plane.
    virtual float PositionX() const = 0;
    virtual float PositionZ() const = 0;

    int lives = 3;
    int state = HS_STANDING;
    int moveStart = 0;
};

extern CGHeroe* theHero;
