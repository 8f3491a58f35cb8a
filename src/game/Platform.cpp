#include "game/Platform.h"
#include "audio/Effects.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "platform/GameRandom.h"
#include "gfx/RenderGlobals.h"
#include "render/Water.h"
#include "resources/Effects.h"

namespace {

// A period of between one and two times the board's setting. A board that
// sets 0 gets 0 rather than a division by zero.
int RandomPeriod(int base) { return base > 0 ? base + GameRand() % base : base; }

int Now() { return static_cast<int>(levelCounters.gameClock); }

// Floes rise and sink one unit per second.
constexpr float kSinkSpeed = 0.001f;
// The bobbing angle advances 0.13 degrees per ms, a period of about 2.8 s.
constexpr float kBobSpeed = 0.13f;

} // namespace

CGPlatformObject::~CGPlatformObject() = default;

void CGPlatformObject::InitPlatform(int newColumn, int newRow)
{
    column = newColumn;
    row = newRow;
    state = PS_UP;
    bobPhase = static_cast<float>(GameRand() % 360);
    lifeTime = RandomPeriod(board.platformLifeTime);
    breakTime = RandomPeriod(board.platformBreakTime);
    phaseStart = Now();
    sinkTime = 0;
    fuse = kMineUnarmedFuse;
    fuseStart = 0;
}

void CGPlatformObject::ArmMine()
{
    if (kind != PLATFORM_MINE || IsArmed())
        return;
    fuse = kMineFuse;
    fuseStart = Now();
    exploded = 0;
}

void CGPlatformObject::ReleasePlatform()
{
    kind = PLATFORM_PLAIN;
    phaseStart = Now();
}

void CGPlatformObject::StartLifePeriod()
{
    phaseStart = Now();
    lifeTime = RandomPeriod(board.platformLifeTime);
}

bool CGPlatformObject::IsTravelling() const { return IsMoving() && state == PS_UNDER_WATER; }

void CGPlatformObject::SetCellFlag(int flags, bool on)
{
    if (on)
        SetCellFlags(column, row, flags);
    else
        ClearCellFlags(column, row, flags);
}

void CGPlatformObject::Bob()
{
    if (!sineTable)
        BuildSineTable();
    bobPhase += static_cast<float>(frameClock.frameTime) * kBobSpeed;
    if (bobPhase > 360.0f)
        bobPhase = static_cast<float>(static_cast<int>(bobPhase) % 360);
    SetY(sineTable[static_cast<int>(bobPhase)]);
}

void CGPlatformObject::UpdatePlatform()
{
    switch (kind) {
    case PLATFORM_CARRIER:
        Bob();
        Submit();
        break;
    case PLATFORM_PLAIN: UpdatePlain(); break;
    case PLATFORM_MINE: UpdateMine(); break;
    case PLATFORM_MOVING_X:
    case PLATFORM_MOVING_Z: UpdateMoving(); break;
    default: break; // hidden floes never change and are never drawn
    }
}

void CGPlatformObject::UpdatePlain()
{
    switch (state) {
    case PS_UP:
        Bob();
        Submit();
        if (Now() - phaseStart > lifeTime) {
            if (board.disabledPlatforms < board.maxDisabledPlatforms) {
                state = PS_SINKING;
                ++board.disabledPlatforms;
            } else {
                StartLifePeriod();
                SetCellFlag(CELL_SOLID, true);
            }
        }
        break;
    case PS_SINKING:
        // The cell stays solid while it goes down: a hero on it rides it
        // down and drowns when the flag goes.
        SetY(y - static_cast<float>(frameClock.frameTime) * kSinkSpeed);
        Submit();
        if (y < waterLevel - 1.0f) {
            state = PS_UNDER_WATER;
            sinkTime = Now();
            breakTime = RandomPeriod(board.platformBreakTime);
            SetCellFlag(CELL_SOLID, false);
        }
        break;
    case PS_UNDER_WATER:
        if (Now() - sinkTime > breakTime) {
            // Solid again at once: the hero may land on the rising floe.
            state = PS_RISING;
            SetCellFlag(CELL_SOLID, true);
        }
        break;
    case PS_RISING:
        SetY(y + static_cast<float>(frameClock.frameTime) * kSinkSpeed);
        Submit();
        if (y >= 0.0f) {
            SetY(0.0f);
            bobPhase = 0;
            state = PS_UP;
            StartLifePeriod();
            --board.disabledPlatforms;
        }
        break;
    default: break;
    }
}

void CGPlatformObject::UpdateMine()
{
    // A spent mine is inert and no longer drawn.
    if (state != PS_UP)
        return;
    Bob();
    Submit();
    if (!IsArmed())
        return;
    if (!exploded && Now() - fuseStart > fuse - kMineShowsExplosion) {
        CreateEffectAt("P_WYBUCH", x, 0.0f, z);
        exploded = 1;
        ExplodeAround(column, row);
        PlayEffect("WAVE_Explosion");
    }
    if (Now() - fuseStart > fuse) {
        SetCellFlag(CELL_SOLID | CELL_PLATFORM, false);
        state = PS_UNDER_WATER;
    }
}
