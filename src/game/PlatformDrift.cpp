// Moving floes: they wait a life period, then drift cell by cell along their
// row (x) or column (z) until something is in the way.
#include "game/Level.h"
#include "game/Platform.h"
#include "platform/GameRandom.h"
#include "gfx/RenderGlobals.h"

namespace {
// A floe gives up its cell once it is this far past the cell's centre.
constexpr float kLeaveDistance = 20.0f;
} // namespace

// X-moving floes step their column, the others their row; Drift writes the new cell through this
// reference.
int& CGPlatformObject::DriftIndex() { return kind == PLATFORM_MOVING_X ? column : row; }

float CGPlatformObject::DriftCoordinate() const { return kind == PLATFORM_MOVING_X ? x : z; }

void CGPlatformObject::SetDriftCoordinate(float value)
{
    if (kind == PLATFORM_MOVING_X)
        SetX(value);
    else
        SetZ(value);
}

// The neighbour lies `offset` cells along the drift line, so a floe drifting along its row looks
// at columns and one drifting along its column at rows; a cell off the board or already holding a
// floe blocks.
bool CGPlatformObject::NeighbourFree(int offset) const
{
    const int neighbourColumn = kind == PLATFORM_MOVING_X ? column + offset : column;
    const int neighbourRow = kind == PLATFORM_MOVING_X ? row : row + offset;
    return IsInsideBoard(neighbourColumn, neighbourRow) && !(CellFlags(neighbourColumn, neighbourRow) & CELL_PLATFORM);
}

bool CGPlatformObject::ChooseDirection()
{
    // A floe never starts a drift into index 0, though it may drift on into it.
    const int index = DriftIndex();
    const bool lowerFree = index > 1 && NeighbourFree(-1);
    const bool upperFree = index < BOARD_SIZE - 1 && NeighbourFree(+1);
    // The parity of the last frame tick chooses the side tried first: an even tick prefers the
    // lower index, an odd one the upper. A floe free on only one side takes that side either way,
    // and one free on neither gets direction 0.
    if (frameClock.lastFrameTick % 2 == 0)
        direction = lowerFree ? -1 : (upperFree ? 1 : 0);
    else
        direction = upperFree ? 1 : (lowerFree ? -1 : 0);
    return direction != 0;
}

void CGPlatformObject::UpdateMoving()
{
    Bob();
    if (state == PS_UP) {
        // A waiting floe sits on its cell's centre.
        inTransit = 0;
        if (levelCounters.gameClock - phaseStart > lifeTime) {
            // Cleared so that Drift begins its first cell from scratch.
            crossed = 0;
            direction = 0;
            if (ChooseDirection()) {
                state = PS_UNDER_WATER;
                // Speed in units per second from 8 to 23: tick 37 gives 37 % 16 = 5, so speed 13.
                speed = static_cast<int>(frameClock.lastFrameTick % 16) + 8;
            } else {
                // Boxed in: it waits another full period before it tries again.
                StartLifePeriod();
            }
        }
    } else if (state == PS_UNDER_WATER) {
        Drift();
    }
    Submit();
}

void CGPlatformObject::Drift()
{
    int& index = DriftIndex();
    // Distance this frame: speed 13, direction +1 and a 20 ms frame give 13 * 20 * 0.001 = 0.26
    // units.
    const float step = static_cast<float>(speed * direction) * static_cast<float>(frameClock.frameTime) * 0.001f;
    const float coordinate = DriftCoordinate() + step;
    SetDriftCoordinate(coordinate);
    const bool down = direction < 0;

    const float centre = CELL_SIZE * static_cast<float>(index);
    // Once 20 units past the centre, the old cell loses its platform and solid flags and the floe
    // counts as in transit.
    if (down ? coordinate <= centre - kLeaveDistance : coordinate >= centre + kLeaveDistance) {
        SetCellFlag(CELL_PLATFORM | CELL_SOLID, false);
        inTransit = 1;
    }
    // The border between the old cell and the next one: index 3 moving up gives 4S - S/2 = 3.5S;
    // moving down it gives 2S + S/2 = 2.5S.
    const float midpoint = CELL_SIZE * static_cast<float>(index + direction) -
                           CELL_SIZE / 2 * static_cast<float>(direction);
    // `crossed` makes this happen once per cell: the index moves on and the new cell gets its
    // flags at the border, before the floe reaches that cell's centre.
    if (!crossed && (down ? coordinate <= midpoint : coordinate >= midpoint)) {
        crossed = 1;
        index += direction;
        SetCellFlag(CELL_PLATFORM | CELL_SOLID, true);
        inTransit = 0;
    }
    const float target = CELL_SIZE * static_cast<float>(index);
    // At the new centre it is snapped into place; it goes on only while a further cell exists and
    // holds no floe, and otherwise waits a new life period.
    if (crossed && (down ? coordinate <= target : coordinate >= target)) {
        SetDriftCoordinate(target);
        const bool nextExists = down ? index > 0 : index < BOARD_SIZE - 1;
        if (nextExists && NeighbourFree(direction)) {
            crossed = 0;
        } else {
            state = PS_UP;
            StartLifePeriod();
        }
    }
}
