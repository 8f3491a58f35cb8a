/*
 * Each frame, when the hero has a body, steers him while he stands between moves, from the board's
 * scripted moves or the arrow keys, then eases the render camera towards a spot beyond him.
 * FollowCamera and StartCamera only compute a CameraPlacement; ApplyCamera is the one step that
 * writes the render view.
 */
#include "game/HeroControl.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "platform/Input.h"
#include "gfx/RenderGlobals.h"

#include <algorithm>
#include <cmath>

namespace {

void Steer()
{
    // Input is taken only between moves, so a held key starts the next jump as soon as he has
    // landed.
    if (theHero->state != HS_STANDING || theHero->moveStart != 0)
        return;
    if (board.isScripted) {
        if (board.scriptedMoves.empty()) {
            // An empty script ends the level by stamping its end time with the current clock,
            // again on every standing frame.
            levelCounters.levelEndTime = static_cast<std::int32_t>(levelCounters.gameClock);
        } else if (board.levelElapsed > 1000) {
            const std::int32_t move = board.scriptedMoves.front();
            board.scriptedMoves.pop_front();
            theHero->Move(move);
        }
        return;
    }
    // Polled in this order, so Left wins over Right when both are held.
    static const int keys[][2] = {{VK_LEFT, MOVE_LEFT}, {VK_RIGHT, MOVE_RIGHT}, {VK_UP, MOVE_UP}, {VK_DOWN, MOVE_DOWN}};
    for (const auto& key : keys) {
        if (GetAsyncKeyState(key[0]) & 0x8000) {
            theHero->Move(key[1]);
            return;
        }
    }
}

} // namespace

CameraPlacement FollowCamera(const CameraPlacement& current, float heroX, float heroZ, long long frameTime)
{
    // This is the ground direction from the target point (352, heroZ + 960) to the hero; the eye
    // wants to sit 350 units beyond him along it, clamped to the field's box. With the hero at x =
    // 352 it is (0, 0, -1), so wantedZ = heroZ - 350.
    D3DXVECTOR3 away(heroX - 352.0f, 0.0f, -960.0f);
    D3DXVec3Normalize(&away, &away);
    const float wantedX = std::clamp(heroX + away.x * 350.0f, 64.0f, 640.0f);
    const float wantedZ = std::clamp(heroZ + away.z * 350.0f, -260.0f, 256.0f);

    CameraPlacement next = current;
    next.targetX = 352.0f;
    next.targetY = -300.0f;
    next.targetZ = heroZ + 960.0f;
    next.eyeY = 180.0f;
    // frameTime / 42 is integer division, so frames under 42 ms give k = 0 and the eye stays put;
    // 84 ms gives k = 2 and X closes 13% of its gap. The cap of 3.57 keeps each step at most 24%
    // of the X gap and 51% of the Z gap.
    const float k = std::min(static_cast<float>(frameTime / 42), 3.5714285f);
    next.eyeX += (wantedX - current.eyeX) * 0.06666667f * k;
    next.eyeZ += (wantedZ - current.eyeZ) * 0.14285715f * k;
    return next;
}

CameraPlacement StartCamera(float heroX, float heroZ)
{
    // The eye sits 256 units right of the hero and 94 in front of him, looking 350 units further
    // along Z at ground level.
    return {heroX + 256.0f, 116.666664f, heroZ + 256.0f - 350.0f, heroX + 256.0f, 0.0f, heroZ + 256.0f};
}

namespace {

CameraPlacement CurrentCamera()
{
    return {renderView.cameraEye.x,    renderView.cameraEye.y,    renderView.cameraEye.z,
            renderView.cameraTarget.x, renderView.cameraTarget.y, renderView.cameraTarget.z};
}

void ApplyCamera(const CameraPlacement& camera)
{
    renderView.cameraEye = D3DXVECTOR3(camera.eyeX, camera.eyeY, camera.eyeZ);
    renderView.cameraTarget = D3DXVECTOR3(camera.targetX, camera.targetY, camera.targetZ);
}

} // namespace

void PlaceCameraAtStart(float heroX, float heroZ) { ApplyCamera(StartCamera(heroX, heroZ)); }

void UpdateHeroControl()
{
    // Without a hero or a body there is neither steering nor camera motion.
    if (!theHero || !theHero->HasBody())
        return;
    Steer();
    ApplyCamera(FollowCamera(CurrentCamera(), theHero->PositionX(), theHero->PositionZ(), frameClock.frameTime));
}
