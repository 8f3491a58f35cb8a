// The hero's frame: contact with enemies, then by state the standing, the
// jump and bump with their crouch and arc, the landing, the push-back and
// the level-ending animations.
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "audio/Effects.h"
#include "render/Water.h"
#include "resources/Effects.h"

#include <cmath>
#include <vector>

namespace {

// Part of a jump spent crouching before he leaves his floe.
constexpr float kCrouch = 0.4f;
// A dead hero slides at most this far towards the middle of the field.
constexpr float kDeathSlide = 45.0f;
// Dead heroes slide towards this X or Z; a value below it grows and any other shrinks.
constexpr float kFieldMiddle = 384.0f;
// Enemies closer than 20 units touch him.
constexpr float kContactDistanceSquared = 400.0f;
// Time over is called half a second after the clock ran out.
constexpr int kTimeOverGrace = 500;

D3DXVECTOR3 PositionOf(const CGObject& object) { return {object.GetX(), object.GetY(), object.GetZ()}; }

// With a 60000 ms timeout, time over comes at 60501 ms of level time.
bool TimeIsOver() { return board.levelElapsed > board.levelTimeout + kTimeOverGrace; }

// Only plain and mine floes need a solid cell under them; other kinds stay up whatever the cell
// flags hold.
bool FloorGone(const CGPlatformObject& platform)
{
    return (platform.kind == PLATFORM_PLAIN || platform.kind == PLATFORM_MINE) &&
           !(CellFlags(platform.column, platform.row) & CELL_SOLID);
}

// From 100 the result is 100 + k, from 500 it is 500 - k.
float SlideTowardsMiddle(float start, float k) { return start < kFieldMiddle ? start + k : start - k; }

} // namespace

bool CGHeroe::HelmetKills(CGEnemy& enemy)
{
    if (!(bonusFlags & HB_HELMET))
        return false;
    // The kill is counted here, since KillEnemy leaves counting to its caller.
    enemy.KillEnemy();
    ++levelCounters.killedEnemies;
    return true;
}

void CGHeroe::CheckEnemyContact()
{
    // A copy: a kill must not disturb the walk. Kept between frames, so
    // that the walk takes nothing from the heap once it has grown.
    static std::vector<CGEnemy*> nearby;
    nearby.clear();
    for (const auto& enemy : board.enemies)
        nearby.push_back(enemy.get());
    for (CGEnemy* enemy : nearby) {
        // A dying enemy no longer harms anyone.
        if (!enemy->body || enemy->dead || enemy->state == ES_DYING)
            continue;
        // Only enemies in his column or row are tested; any other is skipped before the distance
        // check.
        if (enemy->column != column && enemy->row != row)
            continue;
        const float dx = enemy->body->GetX() - body->GetX();
        const float dz = enemy->body->GetZ() - body->GetZ();
        // Contact is judged on X and Z alone, so height plays no part.
        if (dx * dx + dz * dz >= kContactDistanceSquared)
            continue;
        // A type-1 enemy ends the check either way: it kills him, or it dies to the helmet.
        if (enemy->type == 1) {
            if (!HelmetKills(*enemy))
                KillByEnemy();
            return;
        }
        // A heavy enemy touched without a helmet is left alone here, and the walk goes on; the
        // landing handles it with a push-back.
        if (HelmetKills(*enemy))
            return;
    }
}

int CGHeroe::UpdateHero()
{
    if (!body)
        return 1;
    // A killed hero meets no more enemies, so his death is not started again.
    if (state != HS_KILLED)
        CheckEnemyContact();
    ExpireBonus(*this);

    int running = 1;
    switch (state) {
    case HS_STANDING: UpdateStanding(); break;
    case HS_JUMPING:
    case HS_BUMPING: UpdateJump(); break;
    case HS_PUSHED: UpdatePush(); break;
    // Completion and time over stop 10 frames before the clip's end, killed and drowned at the
    // end; each death takes one life on the frame it stops.
    case HS_COMPLETE: running = AdvanceToEnd(10) ? 0 : 1; break;
    case HS_KILLED: {
        // The slide is read from the same clip time, so it reaches its full 45 units as the clip
        // ends.
        const bool ended = AdvanceToEnd(0);
        SlideDead();
        if (ended) {
            LoseLife();
            running = 0;
        }
        break;
    }
    case HS_DROWNED:
        if (AdvanceToEnd(0)) {
            LoseLife();
            running = 0;
        }
        break;
    case HS_TIME_OVER:
        // A hero whose time is over stays on his floe while it moves.
        if (currentPlatform)
            body->SetPosition(currentPlatform->GetX(), currentPlatform->GetY() + 1.0f, currentPlatform->GetZ());
        if (AdvanceToEnd(10)) {
            LoseLife();
            running = 0;
        }
        break;
    default: break;
    }
    // He is drawn every frame in every state, the last frame of an ending animation included.
    Draw();
    return running;
}

void CGHeroe::SlideDead()
{
    const CModelInstance* instance = body->instance.get();
    if (!instance)
        return;
    // The slide follows the killed clip: on frames 80-129 at time 104.5 he has slid 45 * 24.5 / 49
    // = 22.5 units.
    const AnimationClip& clip = instance->clips[HERO_SLOT_KILLED];
    if (clip.lastFrame <= clip.firstFrame)
        return;
    const float k = kDeathSlide * (instance->time - static_cast<float>(clip.firstFrame)) /
                    static_cast<float>(clip.lastFrame - clip.firstFrame);
    body->SetX(SlideTowardsMiddle(deathPos[0], k));
    body->SetZ(SlideTowardsMiddle(deathPos[1], k));
}

void CGHeroe::UpdateStanding()
{
    // The standing animation loops.
    if (AdvanceToEnd(0))
        PlaySlot(HERO_SLOT_STAND);
    targetPlatform = nullptr;
    // The checks run in order: off the board, out of time, an enemy on his cell, no floe, the
    // floor gone; each ends the update except an enemy killed by the helmet.
    if (!IsInsideBoard(column, row)) {
        Drown();
        return;
    }
    if (TimeIsOver()) {
        TimeOver();
        return;
    }
    if (CGEnemy* enemy = FindEnemy(1, column, row)) {
        if (!HelmetKills(*enemy)) {
            KillByEnemy();
            return;
        }
    }
    // A null floe, left by a landing on a hidden cell, is looked up again every frame from his
    // cell.
    if (!currentPlatform)
        currentPlatform = FindPlatform(column, row);
    if (!currentPlatform) {
        Drown();
        return;
    }
    // A drifting floe carries him along.
    column = currentPlatform->column;
    row = currentPlatform->row;
    if (FloorGone(*currentPlatform)) {
        Drown();
        return;
    }
    // Each frame he is put one unit above the floe's current position.
    body->SetPosition(currentPlatform->GetX(), currentPlatform->GetY() + 1.0f, currentPlatform->GetZ());
}

D3DXVECTOR3 CGHeroe::MoveTarget() const
{
    if (targetPlatform)
        return PositionOf(*targetPlatform);
    // Without a target floe the move aims at the water surface plus one unit, so a jump into water
    // sinks along its path.
    return {targetPos.x, waterLevel + 1.0f, targetPos.z};
}

void CGHeroe::PlaceAlongMove(const D3DXVECTOR3& target, float d)
{
    // d is a distance, not a fraction; a way of zero length leaves him at the start.
    D3DXVECTOR3 way = target - startPos;
    const float length = D3DXVec3Length(&way);
    const D3DXVECTOR3 at = length > 0.0f ? startPos + way * (d / length) : startPos;
    body->SetPosition(at.x, at.y, at.z);
}

void CGHeroe::UpdateJump()
{
    // t counts from the move's start; the first 40% of the jump length is crouching, the rest
    // covers the distance h.
    const long long t = levelCounters.gameClock - moveStart;
    const float elapsed = static_cast<float>(t);
    const float duration = static_cast<float>(moveDuration);
    const D3DXVECTOR3 target = MoveTarget();
    D3DXVECTOR3 way = target - startPos;
    const float h = D3DXVec3Length(&way);
    ShowMoveFrame(t, moveDuration);

    float d = 0.0f;
    // With a 660 ms jump he crouches for 264 ms; at 462 ms d = h * 198 / 396, half the way.
    if (elapsed <= kCrouch * duration) {
        // Still crouching on his own floe: an enemy there gets him, and a
        // bump needs the floe to stay up.
        if (CGEnemy* enemy = FindEnemy(1, column, row)) {
            if (!HelmetKills(*enemy)) {
                KillByEnemy();
                return;
            }
        }
        if (state == HS_BUMPING && !(CellFlags(column, row) & CELL_SOLID)) {
            Drown();
            return;
        }
    } else {
        // Once he has left his own floe it is cleared, and Land finds the new one.
        currentPlatform = nullptr;
        d = h * (elapsed - kCrouch * duration) / ((1.0f - kCrouch) * duration);
    }
    // A bump ends on time alone, since its distance can be near zero; a jump ends when d reaches
    // h, which is exactly the full jump length.
    const bool arrived = state == HS_BUMPING ? t >= moveDuration : d >= h;
    if (arrived)
        Land();
    else
        PlaceAlongMove(target, d);
}

void CGHeroe::SplashOn(CGPlatformObject& platform)
{
    // A splash at the floe on the water surface; ArmMine is called for each such splash, whatever
    // the floe's kind.
    CreateEffectAt("P_PLUSK", platform.GetX(), waterLevel + 0.5f, platform.GetZ());
    platform.ArmMine();
}

void CGHeroe::Land()
{
    const bool bumped = state == HS_BUMPING;
    // A bump lands back on his own cell; a jump steps column and row one cell in its direction.
    if (bumped)
        targetPlatform = FindPlatform(column, row);
    else
        StepCell(direction, column, row);
    // With a floe he is put at its exact position, otherwise at the cell's centre at his present
    // height.
    if (targetPlatform)
        body->SetPosition(targetPlatform->GetX(), targetPlatform->GetY(), targetPlatform->GetZ());
    else
        body->SetPosition(CELL_SIZE * static_cast<float>(column), body->GetY(), CELL_SIZE * static_cast<float>(row));

    // Records whether the move had a floe to aim at, before any floe is looked up.
    const bool aimed = targetPlatform != nullptr;
    const int cell = CellFlags(column, row);
    // A cell off the board, or one with neither a target floe nor the solid flag, is water.
    if (!IsInsideBoard(column, row) || (!targetPlatform && !(cell & CELL_SOLID))) {
        Drown();
        return;
    }

    if (cell & CELL_HIDDEN) {
        // His load is handed over here: a marlin counts as 5 fish, so 2 fish and 1 marlin deliver
        // 7, and a marlin-slowed jump length goes back to normal.
        if (carried > 0) {
            board.fishDelivered += fishCarried + 5 * marlinsCarried;
            carried = fishCarried = marlinsCarried = 0;
            if (moveDuration == kMoveMarlin)
                moveDuration = kMoveNormal;
            PlayEffect("WAVE_PutFish");
        }
        // The level ends as soon as the delivered count reaches the target, even if he brought
        // nothing this time.
        if (board.fishDelivered >= board.fishesToTake) {
            CompleteLevel();
            return;
        }
    }

    currentPlatform = targetPlatform ? targetPlatform : FindPlatform(column, row);
    if (currentPlatform) {
        // A bump keeps him on a floe whose cell lost its solid flag; a jump onto one drowns him.
        if (!bumped && FloorGone(*currentPlatform)) {
            Drown();
            return;
        }
        // A floe found only now (one drifted in) must lie under him.
        if (!aimed && (std::fabs(currentPlatform->GetX() - body->GetX()) > 10.0f ||
                       std::fabs(currentPlatform->GetZ() - body->GetZ()) > 10.0f)) {
            Drown();
            return;
        }
        // On a hidden cell only a bump makes a splash.
        if (bumped || !(cell & CELL_HIDDEN))
            SplashOn(*currentPlatform);
    } else if (!(cell & CELL_HIDDEN)) {
        Drown();
        return;
    }

    // moveStart back at 0 lets Move run again, and the time is checked once more before anything
    // on the cell is taken.
    moveStart = 0;
    PlaySlot(HERO_SLOT_STAND);
    state = HS_STANDING;
    if (TimeIsOver()) {
        TimeOver();
        return;
    }

    CGFishObject* item = FindItem(column, row);
    // A bump takes items under the restricted rule, a jump under the normal one.
    const bool taken = item && TakeItem(*this, *item, bumped ? TAKE_RESTRICTED : TAKE_NORMAL);
    const char* sound = "WAVE_HeroeJump";
    // A heavy enemy throws him back the way he came unless the helmet kills it, and then the
    // bounce sound plays instead of the jump sound. A type-1 enemy kills him without a helmet;
    // either way this landing plays no sound.
    if (CGEnemy* heavy = FindEnemy(2, column, row)) {
        if (!HelmetKills(*heavy)) {
            PushBack(OppositeDirection(direction));
            sound = "WAVE_HeroeBJump";
        }
    } else if (CGEnemy* enemy = FindEnemy(1, column, row)) {
        if (!HelmetKills(*enemy))
            KillByEnemy();
        return;
    }
    // When an item was taken, no landing sound plays here.
    if (!taken)
        PlayEffect(sound);
}

void CGHeroe::UpdatePush()
{
    const long long t = levelCounters.gameClock - moveStart;
    ShowMoveFrame(t, kPushDuration);
    const D3DXVECTOR3 target = MoveTarget();
    D3DXVECTOR3 way = target - startPos;
    const float h = D3DXVec3Length(&way);
    // The crouch follows his jump length; the throw itself is always 440 ms.
    const float crouch = kCrouch * static_cast<float>(moveDuration);
    const float elapsed = static_cast<float>(t);
    const float d = elapsed <= crouch ? 0.0f : h * (elapsed - crouch) / (static_cast<float>(kPushDuration) - crouch);
    // Until the distance is covered he is placed along the line; on arrival his cell steps once in
    // the push direction.
    if (d < h) {
        PlaceAlongMove(target, d);
        return;
    }
    StepCell(direction, column, row);
    body->SetPosition(CELL_SIZE * static_cast<float>(column), body->GetY(), CELL_SIZE * static_cast<float>(row));
    CGPlatformObject* platform = FindPlatform(column, row);
    // A throw ends in water unless the new cell is solid and has a floe.
    if (!(CellFlags(column, row) & CELL_SOLID) || !platform) {
        Drown();
        return;
    }
    SplashOn(*platform);
    PlayEffect("WAVE_HeroeJump");
    moveStart = 0;
    PlaySlot(HERO_SLOT_STAND);
    state = HS_STANDING;
}
