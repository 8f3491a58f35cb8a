/*
 * Drives one enemy through idle, jumping and dying states on its own clock, advanced by
 * UpdateEnemy each frame. PlaceEnemy puts it on a floe. After its idle time, an idle enemy may
 * jump to a free neighbouring plain floe. A jump ends in Arrive, which lands it or drowns it.
 * KillEnemy starts a dying slide that RemoveEnemyBody ends. The board's cell flags are the shared
 * state: CELL_ENEMY and CELL_HEAVY mark where an enemy stands and CELL_ENEMY_TARGET where one will
 * land, and each move sets and clears them in step so other enemies see those cells as taken.
 */
#include "game/Enemy.h"

#include "audio/Effects.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "platform/Clock.h"
#include "platform/GameRandom.h"
#include "gfx/RenderGlobals.h"
#include "render/Water.h"
#include "resources/Effects.h"

#include <cmath>
#include <strings.h>

namespace {

// Facing of a jump, by direction 1..4.
constexpr float kJumpFacing[] = {0.0f, 1.57075f, 4.7122498f, 0.0f, 3.1415f};

// Neighbours looked at for a jump, in order, with the move that reaches each.
struct Neighbour {
    int dColumn, dRow, direction;
};
// Each offset matches StepCell for its move; the order only fixes slots in LookForJump's list.
constexpr Neighbour kNeighbours[] = {
    {-1, 0, MOVE_LEFT},
    {0, 1, MOVE_UP},
    {1, 0, MOVE_RIGHT},
    {0, -1, MOVE_DOWN},
};

// A dying body slides this far towards the middle of the field.
constexpr float kSlide = 45.0f;
constexpr float kFieldMiddle = 384.0f;

constexpr int kBlockingCellFlags = CELL_ENEMY | CELL_ENEMY_TARGET | CELL_HIDDEN | CELL_HEAVY;

bool IsPlain(const CGPlatformObject& floe) { return floe.kind == PLATFORM_PLAIN; }

// An enemy never sinks: a plain floe going down under it carries it.
void KeepAfloat(CGPlatformObject& floe)
{
    // The floe becomes a carrier for good, so it no longer passes IsJumpCandidate's plain check.
    if (IsPlain(floe) && (floe.state == PS_SINKING || floe.state == PS_UNDER_WATER))
        floe.kind = PLATFORM_CARRIER;
}

float CellCentre(int index) { return CELL_SIZE * static_cast<float>(index); }

D3DXVECTOR3 PositionOf(const CGObject& object) { return {object.GetX(), object.GetY(), object.GetZ()}; }

} // namespace

CGEnemy::CGEnemy() : enemyClock(static_cast<int>(levelCounters.gameClock)) {}

CGEnemy::~CGEnemy() = default;

bool CGEnemy::LoopsIdle() const
{
    return strcasecmp(objectName.c_str(), "L3_ENEMY1") == 0 || strcasecmp(objectName.c_str(), "L5_ENEMY2") == 0;
}

// When the cell has no platform, nothing is created or marked and column and row keep their old
// values, but the enemy still goes idle.
void CGEnemy::PlaceEnemy(int newColumn, int newRow, std::string_view name)
{
    dead = 0;
    if (CGPlatformObject* floe = FindPlatform(newColumn, newRow)) {
        objectName = name;
        body = CreateObject(name);
        if (body) {
            body->SetPosition(CellCentre(newColumn), floe->GetY() + 1.0f, CellCentre(newRow));
            body->SetYaw(static_cast<float>(GameRand() % 4) * kDegree);
        }
        column = newColumn;
        row = newRow;
        SetCellFlags(column, row, CELL_ENEMY);
        ClearCellFlags(column, row, CELL_ENEMY_TARGET);
        if (type == 2)
            SetCellFlags(column, row, CELL_HEAVY);
        currentPlatform = floe;
        KeepAfloat(*floe);
    }
    StartIdle();
    targetPlatform = nullptr;
    jumpStart = 0;
    direction = 0;
    // The first decision comes between one and four idle times from now. A
    // board without an idle time decides at once instead of dividing by 0.
    const int spread = 3 * idleTime;
    // Example: idleTime 2000 puts nextActionTime at clock + 0..5999, and UpdateIdle decides once
    // the clock is more than 2000 past it, 2 to 8 s from now.
    nextActionTime = (spread > 0 ? GameRand() % spread : 0) + enemyClock;
}

void CGEnemy::SetIdleAnim(int first, int last)
{
    SetClip(ENEMY_SLOT_IDLE, first, last);
    SetClip(ENEMY_SLOT_STILL, 0, 0);
}

void CGEnemy::SetJumpAnim(int first, int last, float crouch)
{
    SetClip(ENEMY_SLOT_JUMP, first, last);
    crouchFraction = crouch;
}

void CGEnemy::SetDeathAnim(int first, int last) { SetClip(ENEMY_SLOT_DEATH, first, last); }

// Does nothing when the body or its instance is missing, so setup after a failed placement has no
// effect.
void CGEnemy::SetClip(int slot, int first, int last)
{
    if (body && body->instance)
        body->instance->SetClip(slot, first, last);
}

void CGEnemy::Play(int slot)
{
    if (body && body->instance)
        body->instance->PlayClip(slot);
}

int CGEnemy::PlayingSlot() const { return body && body->instance ? body->instance->currentClip : -1; }

// Dereferences the body and instance; every caller here runs only after those are checked.
const AnimationClip& CGEnemy::Clip(int slot) const { return body->instance->clips[slot]; }

void CGEnemy::StartIdle()
{
    state = ES_IDLE;
    Play(LoopsIdle() ? ENEMY_SLOT_IDLE : ENEMY_SLOT_STILL);
}

void CGEnemy::UpdateEnemy()
{
    if (!body || !body->instance || dead)
        return;
    // The texture is reset to 0 each frame, and UpdateIdle switches it to 1 while frozen.
    enemyClock += static_cast<int>(frameClock.frameTime);
    body->instance->currentTexture = 0;
    switch (state) {
    case ES_IDLE: UpdateIdle(); break;
    case ES_JUMPING: UpdateJump(); break;
    case ES_DYING: UpdateDying(); break;
    default: break;
    }
}

bool CGEnemy::IsFrozen() const { return theHero && (theHero->bonusFlags & HB_FREEZE) != 0; }

void CGEnemy::AnimateIdle(bool frozen)
{
    CModelInstance& instance = *body->instance;
    // frameNumber % 75 == 2 holds once per 75 frames, and one in three of those starts the idle
    // clip.
    if (instance.currentClip == ENEMY_SLOT_STILL) {
        // Now and then an enemy that stands still plays its idle animation.
        if (!frozen && frameClock.frameNumber % 75 == 2 && GameRand() % 3 == 0)
            instance.PlayClip(ENEMY_SLOT_IDLE);
        return;
    }
    if (instance.currentClip != ENEMY_SLOT_IDLE)
        return;
    if (frozen) {
        instance.PlayClip(ENEMY_SLOT_STILL);
        return;
    }
    if (instance.AdvanceTime() >= Clip(ENEMY_SLOT_IDLE).lastFrame)
        instance.PlayClip(LoopsIdle() ? ENEMY_SLOT_IDLE : ENEMY_SLOT_STILL);
}

void CGEnemy::UpdateIdle()
{
    const bool frozen = IsFrozen();
    if (frozen)
        body->instance->currentTexture = 1;
    AnimateIdle(frozen);

    targetPlatform = nullptr;
    if (!IsInsideBoard(column, row))
        return;
    if (!currentPlatform)
        currentPlatform = FindPlatform(column, row);
    if (!currentPlatform)
        return;
    CGPlatformObject& floe = *currentPlatform;
    KeepAfloat(floe);
    // Column and row are taken from the floe each frame, so an enemy on a floe that changes cell
    // follows it.
    column = floe.column;
    row = floe.row;
    // Standing on an exploded mine: nothing to stand on, nothing to draw.
    if ((floe.kind == PLATFORM_PLAIN || floe.kind == PLATFORM_MINE) && !(CellFlags(column, row) & CELL_SOLID))
        return;
    // Every return above skips Submit, so the enemy is not drawn that frame.
    body->SetPosition(floe.GetX(), floe.GetY() + 1.0f, floe.GetZ());

    // Enemies with demoMark set and frozen ones never decide.
    if (demoMark == 0 && !frozen && nextActionTime > 0 && enemyClock - nextActionTime > idleTime)
        Decide();
    body->Submit();
}

void CGEnemy::Decide()
{
    // Half of the decisions wait; an enemy busy with its idle animation
    // waits too, unless its idle animation loops all the time.
    const bool wantsJump = GameRand() % 2 == 0 && (LoopsIdle() || PlayingSlot() == ENEMY_SLOT_STILL);
    // Waiting, or finding no jump, resets nextActionTime to now, so the next decision comes one
    // idle time later.
    if (!wantsJump || !LookForJump())
        nextActionTime = enemyClock;
}

bool CGEnemy::IsJumpCandidate(int targetColumn, int targetRow) const
{
    if (!IsInsideBoard(targetColumn, targetRow))
        return false;
    const int flags = CellFlags(targetColumn, targetRow);
    if (!(flags & CELL_SOLID) || (flags & kBlockingCellFlags))
        return false;
    const CGPlatformObject* floe = FindPlatform(targetColumn, targetRow);
    // Carriers, mines, moving floes and sinking floes are refused.
    if (!floe || !IsPlain(*floe) || (floe->state != PS_UP && floe->state != PS_RISING))
        return false;
    // The heavy enemy never lands where the hero is or is about to be.
    if (type == 2 && theHero &&
        ((theHero->column == targetColumn && theHero->row == targetRow) || theHero->targetPlatform == floe))
        return false;
    return true;
}

bool CGEnemy::LookForJump()
{
    int directions[std::size(kNeighbours)];
    unsigned count = 0;
    for (const Neighbour& n : kNeighbours)
        if (IsJumpCandidate(column + n.dColumn, row + n.dRow))
            directions[count++] = n.direction;
    if (count == 0)
        return false;
    return StartJump(directions[timeGetTime() % count]);
}

bool CGEnemy::StartJump(int newDirection)
{
    // Every refusal happens before any flag changes.
    if (!body || !body->instance || state != ES_IDLE || jumpStart != 0 || !currentPlatform)
        return false;
    if (currentPlatform->IsTravelling() || EntersClosedCells(column, row, newDirection))
        return false;
    if (newDirection < MOVE_LEFT || newDirection > MOVE_UP)
        return false;
    // The old cell is freed and the target marked before the flight, so no other enemy picks the
    // target meanwhile.
    LeaveCell();
    currentPlatform->ReleasePlatform();

    jumpStart = enemyClock;
    direction = newDirection;
    startPos = PositionOf(*body);
    body->SetYaw(kJumpFacing[newDirection]);
    int targetColumn = column;
    int targetRow = row;
    StepCell(newDirection, targetColumn, targetRow);
    targetPos = {CellCentre(targetColumn), startPos.y, CellCentre(targetRow)};
    targetPlatform = FindPlatform(targetColumn, targetRow);
    SetCellFlags(targetColumn, targetRow, CELL_ENEMY_TARGET);
    Play(ENEMY_SLOT_JUMP);
    state = ES_JUMPING;
    const AnimationClip& jump = Clip(ENEMY_SLOT_JUMP);
    // The clip plays at 24 frames a second: frames 0..18 give 19 * 1000 / 24 = 791 ms, and an
    // empty or reversed clip falls back to 500 ms.
    jumpDuration = (jump.lastFrame - jump.firstFrame + 1) * 1000 / 24;
    if (jumpDuration <= 0)
        jumpDuration = 500;
    return true;
}

void CGEnemy::LeaveCell()
{
    ClearCellFlags(column, row, CELL_ENEMY | CELL_ENEMY_TARGET);
    if (type == 2)
        ClearCellFlags(column, row, CELL_HEAVY);
}

void CGEnemy::UpdateJump()
{
    // The body stays put during the crouch, then moves in a straight line to the target, which is
    // re-read each frame so a moving floe is followed. Example: duration 800 and crouch 0.25 give
    // a 200 ms crouch; at t = 500 the body is (500 - 200) / 600, halfway.
    const int t = enemyClock - jumpStart;
    const int duration = jumpDuration;
    const float crouch = static_cast<float>(duration) * crouchFraction;

    const D3DXVECTOR3 target = targetPlatform ? PositionOf(*targetPlatform)
                                              : D3DXVECTOR3{targetPos.x, waterLevel + 1.0f, targetPos.z};
    D3DXVECTOR3 way = target - startPos;
    const float length = D3DXVec3Length(&way);

    const AnimationClip& jump = Clip(ENEMY_SLOT_JUMP);
    const float frame = static_cast<float>(jump.firstFrame) + static_cast<float>(jump.lastFrame - jump.firstFrame) *
                                                                  static_cast<float>(t) / static_cast<float>(duration);
    body->instance->SetFrame(std::fmin(frame, static_cast<float>(jump.lastFrame)));

    float d = 0.0f;
    if (static_cast<float>(t) > crouch) {
        currentPlatform = nullptr;
        const float flight = static_cast<float>(duration) - crouch;
        d = flight > 0.0f ? length * (static_cast<float>(t) - crouch) / flight : length;
    }
    // A zero length never passes d < length, so the jump arrives at once without dividing by zero.
    if (d < length) {
        const D3DXVECTOR3 at = startPos + way * (d / length);
        body->SetPosition(at.x, at.y, at.z);
        body->Submit();
        return;
    }
    Arrive();
}

// Column and row still name the take-off cell during the flight, so the arrival cell is one step
// on.
void CGEnemy::Arrive()
{
    int arrivalColumn = column;
    int arrivalRow = row;
    StepCell(direction, arrivalColumn, arrivalRow);
    body->SetX(CellCentre(arrivalColumn));
    body->SetZ(CellCentre(arrivalRow));
    CGPlatformObject* floe = IsInsideBoard(arrivalColumn, arrivalRow) &&
                                     (CellFlags(arrivalColumn, arrivalRow) & CELL_SOLID)
                                 ? FindPlatform(arrivalColumn, arrivalRow)
                                 : nullptr;
    if (!floe) {
        // Nothing to land on: it ends in the water like a killed enemy.
        KillEnemy();
        // KillEnemy runs before column and row move, so its step from the take-off cell clears the
        // target flag on this arrival cell.
        column = arrivalColumn;
        row = arrivalRow;
        body->Submit();
        return;
    }
    column = arrivalColumn;
    row = arrivalRow;
    currentPlatform = floe;
    CreateEffectAt("P_PLUSK", floe->GetX(), waterLevel + 0.5f, floe->GetZ());
    KeepAfloat(*floe);
    SetCellFlags(column, row, CELL_ENEMY);
    ClearCellFlags(column, row, CELL_ENEMY_TARGET);
    if (type == 2)
        SetCellFlags(column, row, CELL_HEAVY);
    StartIdle();
    jumpStart = 0;
    nextActionTime = enemyClock;
    body->Submit();
}

void CGEnemy::KillEnemy()
{
    // A second call while dying does nothing.
    if (state == ES_DYING)
        return;
    if (currentPlatform)
        currentPlatform->ReleasePlatform();
    LeaveCell();
    if (state == ES_JUMPING) {
        // Killed in the air: the cell it was jumping to is free again.
        int targetColumn = column;
        int targetRow = row;
        StepCell(direction, targetColumn, targetRow);
        ClearCellFlags(targetColumn, targetRow, CELL_ENEMY_TARGET);
        targetPlatform = nullptr;
    }
    Play(ENEMY_SLOT_DEATH);
    state = ES_DYING;
    PlayEffect("WAVE_DeadEnemy");
    // The death position anchors the slide in UpdateDying; without a body there is nothing to
    // animate, so the enemy is removed at once.
    if (body) {
        deathPos[0] = body->GetX();
        deathPos[1] = body->GetZ();
    } else {
        RemoveEnemyBody();
    }
}

void CGEnemy::UpdateDying()
{
    CModelInstance& instance = *body->instance;
    const AnimationClip& death = Clip(ENEMY_SLOT_DEATH);
    const int frame = instance.AdvanceTime();
    const int span = death.lastFrame - death.firstFrame;
    // The body slides up to 45 units towards 384 on each axis in step with the death clip: x = 128
    // ends at 173, x = 600 at 555. A clip with no span does not slide.
    const float k = span > 0 ? kSlide * static_cast<float>(frame - death.firstFrame) / static_cast<float>(span) : 0.0f;
    body->SetX(deathPos[0] < kFieldMiddle ? deathPos[0] + k : deathPos[0] - k);
    body->SetZ(deathPos[1] < kFieldMiddle ? deathPos[1] + k : deathPos[1] - k);
    // The body is removed two frames before the clip ends.
    if (frame < death.lastFrame - 2) {
        body->Submit();
        return;
    }
    RemoveEnemyBody();
}

void CGEnemy::RemoveEnemyBody()
{
    body.reset();
    // Column and row of -1 lie outside the grid, and dead makes UpdateEnemy return at once.
    column = -1;
    row = -1;
    currentPlatform = nullptr;
    targetPlatform = nullptr;
    dead = 1;
}
