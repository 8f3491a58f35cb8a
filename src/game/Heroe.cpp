/*
 * Sets the hero up on a level and starts his moves. Enter gives him a body with its animation
 * clips and clears everything a life carries; Move and PushBack record the start, target,
 * direction and start time that the per-frame update then follows. Every way a level ends goes
 * through EndLevelWith, which sets the state, animation, sound and the wife's answer. theHero is
 * the one hero the game steps, and Draw places his carried load at the model's slot frame.
 */
#include "game/Heroe.h"
#include "state/GameState.h"
#include "game/WarningSound.h"
#include "audio/Effects.h"
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "game/Wife.h"
#include "scene/Model.h"

#include <algorithm>

CGHeroe* theHero = nullptr;

namespace {

struct SlotFrames {
    int slot, first, last;
};
// Frame ranges of each slot, installed on the body's model instance by Enter; the three jump and
// three bump variants belong to the three jump lengths.
constexpr SlotFrames kHeroSlots[] = {
    {HERO_SLOT_JUMP, 30, 44},        {HERO_SLOT_JUMP_MARLIN, 0, 19},    {HERO_SLOT_JUMP_FAST, 60, 69},
    {HERO_SLOT_BUMP, 730, 744},      {HERO_SLOT_BUMP_MARLIN, 700, 719}, {HERO_SLOT_BUMP_FAST, 760, 769},
    {HERO_SLOT_STAND, 350, 382},     {HERO_SLOT_COMPLETE, 550, 664},    {HERO_SLOT_KILLED, 80, 129},
    {HERO_SLOT_TIME_OVER, 390, 522}, {HERO_SLOT_DROWNED, 160, 228},
};

// Facing (yaw) of a jump in each direction; a push-back faces the other way.
float JumpFacing(int direction)
{
    // Quarter turns in radians: left about pi/2, up about pi, right about 3pi/2; down and any
    // other value face 0.
    switch (direction) {
    case MOVE_LEFT: return 1.57075f;
    case MOVE_RIGHT: return 4.7122498f;
    case MOVE_UP: return 3.1415f;
    default: return 0.0f;
    }
}

D3DXVECTOR3 CellCentre(int column, int row, float height)
{
    return {CELL_SIZE * static_cast<float>(column), height, CELL_SIZE * static_cast<float>(row)};
}

// Move times are int milliseconds of the level clock; a moveStart of 0 stands for no move under
// way.
int Now() { return static_cast<int>(levelCounters.gameClock); }

} // namespace

CGHeroe::CGHeroe() = default;
CGHeroe::~CGHeroe() = default;

void CGHeroe::Enter(int newColumn, int newRow)
{
    CGPlatformObject* platform = FindPlatform(newColumn, newRow);
    // Without a floe under him he still gets a body, so that his first
    // update drowns him and the level goes on through a lost life.
    body = CreateObject("Heroe");
    // The old load object goes in every case; a new one is made only when the new body has a SLOT1
    // frame.
    loadObject.reset();
    slotFrame = nullptr;
    if (body) {
        // He stands one unit above the floe, or one unit above 0 where there is none.
        const float height = platform ? platform->GetY() + 1.0f : 1.0f;
        body->SetPosition(CELL_SIZE * static_cast<float>(newColumn), height, CELL_SIZE * static_cast<float>(newRow));
        body->SetYaw(0.0f);
        if (CModelInstance* instance = body->instance.get()) {
            for (const SlotFrames& s : kHeroSlots)
                instance->SetClip(s.slot, s.first, s.last);
            if (instance->model)
                slotFrame = instance->model->FindNode("SLOT1");
        }
        if (slotFrame) {
            // The load is shown by its own object at the frame.
            slotFrame->SetNodeVisible(false);
            loadObject = CreateObject("SlotFish1");
        }
    }
    column = newColumn;
    row = newRow;
    currentPlatform = platform;
    // Load, speed, capacity and bonuses are reset on every entry; lives and lastFishNumber are
    // kept.
    fishCarried = marlinsCarried = 0;
    moveStart = 0;
    state = HS_STANDING;
    targetPlatform = nullptr;
    PlaySlot(HERO_SLOT_STAND);
    direction = 0;
    carried = 0;
    moveDuration = kMoveNormal;
    bonusFlags = 0;
    capacity = 1;
    bonusStart = 0;
    PlayEffect("WAVE_HeroeEnter");
}

int CGHeroe::JumpSlot() const
{
    // Picks the clip by jump length: 440 ms gives the fast clip, 875 ms the marlin clip, any other
    // length the normal one.
    return moveDuration == kMoveFast ? HERO_SLOT_JUMP_FAST
                                     : (moveDuration == kMoveMarlin ? HERO_SLOT_JUMP_MARLIN : HERO_SLOT_JUMP);
}

int CGHeroe::BumpSlot() const
{
    return moveDuration == kMoveFast ? HERO_SLOT_BUMP_FAST
                                     : (moveDuration == kMoveMarlin ? HERO_SLOT_BUMP_MARLIN : HERO_SLOT_BUMP);
}

void CGHeroe::Move(int newDirection)
{
    if (!body || !currentPlatform || state != HS_STANDING || moveStart != 0)
        return;
    // Only a travelling floe that is in transit blocks a move here, while PushBack refuses any
    // travelling floe.
    if (currentPlatform->IsTravelling() && currentPlatform->inTransit)
        return;
    if (EntersClosedCells(column, row, newDirection))
        return;
    int targetColumn = column, targetRow = row;
    StepCell(newDirection, targetColumn, targetRow);
    direction = newDirection;
    moveStart = Now();
    startPos = {body->GetX(), body->GetY(), body->GetZ()};
    body->SetYaw(JumpFacing(newDirection));
    // The target keeps his present height; only X and Z move to the cell, CELL_SIZE units per
    // column or row.
    targetPos = CellCentre(targetColumn, targetRow, body->GetY());
    targetPlatform = FindPlatform(targetColumn, targetRow);
    PlaySlot(JumpSlot());
    // The jump clip is set first so that the bump clip replaces it. With the helmet he jumps in,
    // and the landing kills the heavy enemy.
    if (FindEnemy(2, targetColumn, targetRow) && !(bonusFlags & HB_HELMET)) {
        // A heavy enemy there: he bounces off it back onto his own floe.
        PlaySlot(BumpSlot());
        state = HS_BUMPING;
        // A bump aims at his own cell and floe, so its distance is about zero and UpdateJump ends
        // it on time rather than on distance.
        targetPlatform = FindPlatform(column, row);
        targetPos = CellCentre(column, row, body->GetY());
    } else {
        state = HS_JUMPING;
    }
}

void CGHeroe::PushBack(int newDirection)
{
    if (!body || state != HS_STANDING || moveStart != 0 || !currentPlatform || currentPlatform->IsTravelling())
        return;
    if (EntersClosedCells(column, row, newDirection))
        return;
    int targetColumn = column, targetRow = row;
    StepCell(newDirection, targetColumn, targetRow);
    // A heavy cell blocks a throw, and nothing changes then.
    if (CellFlags(targetColumn, targetRow) & CELL_HEAVY)
        return;
    direction = newDirection;
    moveStart = Now();
    startPos = {body->GetX(), body->GetY(), body->GetZ()};
    // He leaves his floe at once; UpdatePush places him from the clock and finds the landing floe
    // on arrival.
    currentPlatform = nullptr;
    // He keeps facing the enemy that throws him.
    body->SetYaw(JumpFacing(OppositeDirection(newDirection)));
    targetPos = CellCentre(targetColumn, targetRow, body->GetY());
    targetPlatform = FindPlatform(targetColumn, targetRow);
    // Always the fast clip, to go with the fixed 440 ms throw.
    PlaySlot(HERO_SLOT_JUMP_FAST);
    state = HS_PUSHED;
}

void CGHeroe::KillByEnemy()
{
    // A second kill keeps the first death position and animation.
    if (state == HS_KILLED)
        return;
    if (body) {
        // SlideDead moves him from this point towards the middle of the field as the death clip
        // plays.
        deathPos[0] = body->GetX();
        deathPos[1] = body->GetZ();
    }
    EndLevelWith(HS_KILLED, HERO_SLOT_KILLED, "WAVE_DeadEnemy", &CGWife::WifeMourn);
}

void CGHeroe::TimeOver() { EndLevelWith(HS_TIME_OVER, HERO_SLOT_TIME_OVER, "WAVE_HeroeDeath", &CGWife::WifeMourn); }

void CGHeroe::Drown() { EndLevelWith(HS_DROWNED, HERO_SLOT_DROWNED, "WAVE_DeadEnemy", &CGWife::WifeMourn); }

void CGHeroe::CompleteLevel()
{
    EndLevelWith(HS_COMPLETE, HERO_SLOT_COMPLETE, "WAVE_LevelComplete", &CGWife::WifeCheer);
}

void CGHeroe::EndLevelWith(int endState, int slot, const char* sound, void (CGWife::*wifeAnswer)())
{
    state = endState;
    if (body)
        body->SetYaw(0.0f);
    PlaySlot(slot);
    PlayEffect(sound);
    // The answer is a member pointer, called only when a wife exists.
    if (theWife)
        (theWife->*wifeAnswer)();
    StopWarningSound();
}

void CGHeroe::LoseLife()
{
    // Lives drop only while the game is in play and never below 0.
    if (gameFlow.gameState == GS_PLAYING && lives > 0)
        --lives;
}

void CGHeroe::PlaySlot(int slot)
{
    if (body && body->instance)
        body->instance->PlayClip(slot);
}

bool CGHeroe::AdvanceToEnd(int framesBeforeEnd)
{
    CModelInstance* instance = body ? body->instance.get() : nullptr;
    if (!instance)
        return true;
    instance->AdvanceTime();
    // Compares frame time with the last frame minus the margin: on clip 550-664 with margin 10 it
    // returns true from frame 654 on.
    return instance->time >= static_cast<float>(instance->clips[instance->currentClip].lastFrame - framesBeforeEnd);
}

void CGHeroe::ShowMoveFrame(long long elapsed, int duration)
{
    // Reads the body without a check; the move updates that call it run only after UpdateHero has
    // found a body.
    CModelInstance* instance = body->instance.get();
    if (!instance || duration <= 0)
        return;
    const AnimationClip& clip = instance->clips[instance->currentClip];
    // Frames advance linearly with elapsed time, held at the last frame. A 660 ms jump on clip
    // 30-44 shows frame 30 + 14 * 330 / 660 = 37 at 330 ms.
    const long long frame = clip.firstFrame + (clip.lastFrame - clip.firstFrame) * std::max(elapsed, 0LL) / duration;
    instance->time = static_cast<float>(std::min<long long>(frame, clip.lastFrame));
}

void CGHeroe::Draw()
{
    body->DrawModel();
    // The model's frame matrices are fresh from the draw: the load sits at
    // the slot frame.
    if (carried > 0 && slotFrame && loadObject) {
        const D3DXMATRIX& world = slotFrame->world;
        // The translation row of the frame's world matrix gives the load's position.
        loadObject->SetPosition(world._41, world._42, world._43);
        loadObject->Submit();
    }
}
