/*
 * Builds an enemy creature from its look. The node tree has the root, then the body, a head with
 * an optional jaw, and the limbs on the body. Helpers add eyes and teeth. Keyed death, idle and
 * jump clips are laid on one timeline, and a 128x128 skin atlas is painted area by area. Poses
 * name joints by string, with the root named after the look plus ".OBG". They are built per limb
 * kind from the look's own limbs and combined with +.
 */
#include "tools/databuilder/models/Creature.h"

#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/models/Person.h"
#include "tools/databuilder/models/geometry/Shapes.h"
#include "tools/databuilder/models/skins/Materials.h"

#include <algorithm>
#include <cmath>

std::unique_ptr<ModelNode> BuildCreature(const CreatureLook& look)
{
    // The root sits at the origin.
    auto root = std::make_unique<ModelNode>(look.name + ".OBG", D3DXVECTOR3(0, 0, 0));
    ModelNode& body = root->Add(creatureJoint::body, look.bodyJoint);
    look.body(body.mesh);
    ModelNode& head = body.Add(creatureJoint::head, look.headJoint);
    look.head(head.mesh);
    // Only looks with a jaw shape get a jaw node, and it hangs on the head.
    if (look.jaw)
        look.jaw(head.Add(creatureJoint::jaw, look.jawJoint).mesh);
    // Every limb hangs on the body, not the head.
    for (const CreatureLimb& limb : look.limbs)
        limb.shape(body.Add(limb.name, limb.joint).mesh);
    return root;
}

void AddEyes(MeshBuilder& mesh, const D3DXVECTOR3& centre, float apart, float radius)
{
    for (float side : {-1.0f, 1.0f})
        AddEllipsoid(mesh, centre + D3DXVECTOR3(side * apart, 0, 0), {radius, radius, radius}, {6, 4},
                     Surface{creatureAtlas::eye});
}

void AddTeeth(MeshBuilder& mesh, const D3DXVECTOR3& centre, float width, int count, float length,
              const D3DXVECTOR3& direction)
{
    for (int i = 0; i < count; ++i) {
        // Teeth are spread evenly across `width`, centred on `centre`: count 3 and width 4 give x
        // = -2, 0 and 2. A single tooth sits at the centre, which also avoids dividing by zero.
        const float x = count > 1 ? -width / 2 + width * static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        const D3DXVECTOR3 base = centre + D3DXVECTOR3(x, 0, 0);
        // Each tooth is a cone from its base to base + direction·length, with the direction
        // normalised first.
        AddCone(mesh, base, base + Normalized(direction) * length, length * 0.35f, {4, 1},
                Surface{creatureAtlas::ivory});
    }
}

namespace {

// Every limb of a kind in one pose; `swing` mirrors for the other side.
Pose Limbs(const CreatureLook& look, LimbKind kind, float pitch, float roll, float alternate = 0)
{
    Pose pose;
    int index = 0;
    for (const CreatureLimb& limb : look.limbs)
        if (limb.kind == kind) {
            // Side 0 is treated as +1, so the roll applies unmirrored; side -1 negates the roll,
            // mirroring the pose.
            const float sign = limb.side == 0 ? 1 : limb.side;
            // alternate is added to the pitch of the first, third and later odd-numbered limbs of
            // the kind and subtracted from the others. Pitch 15 with alternate 15 gives 30, 0, 30,
            // 0.
            const float turn = (index++ % 2 == 0 ? 1 : -1) * alternate;
            pose[limb.name] = Turned(pitch + turn, 0, roll * sign);
        }
    return pose;
}

Pose AllLimbs(const CreatureLook& look, float pitch, float roll)
{
    Pose pose;
    for (LimbKind kind : {LimbKind::Flipper, LimbKind::Leg, LimbKind::Wing, LimbKind::Claw})
        pose = pose + Limbs(look, kind, pitch, roll);
    return pose;
}

// The rest pose keys only the root, with a default JointPose.
Pose Rest(const CreatureLook& look) { return {{look.name + ".OBG", {}}}; }

JointPose Squash(float y, float width, float drop = 0)
{
    JointPose pose;
    // Scales x and z by width and y by y, and shifts the joint down by drop.
    pose.stretch = {width, y, width};
    pose.shift = {0, drop, 0};
    return pose;
}

// Beats of an idle loop: `count` alternating poses between rest at both ends.
std::vector<ClipKey> Beats(const CreatureLook& look, int count, const Pose& a, const Pose& b)
{
    std::vector<ClipKey> keys{{0, Rest(look)}};
    for (int i = 0; i < count; ++i)
        keys.push_back({static_cast<float>(i + 1) / static_cast<float>(count + 1), i % 2 == 0 ? a : b});
    keys.push_back({1, Rest(look)});
    return keys;
}

std::vector<ClipKey> Idle(const CreatureLook& look, int frames)
{
    // About one beat every ten frames, so long idles are busy, not slow.
    const int beats = std::max(2, frames / 10 / 2 * 2);
    const std::string& head = creatureJoint::head;
    switch (look.idle) {
    case IdleStyle::Snap:
        return Beats(look, beats,
                     Pose{{head, Turned(15, 30)}, {creatureJoint::jaw, Turned(-40)}} +
                         Limbs(look, LimbKind::Flipper, 0, 25) + Limbs(look, LimbKind::Leg, 15, 0, 15),
                     Pose{{head, Turned(5, -30)}, {creatureJoint::jaw, Turned(-5)}} +
                         Limbs(look, LimbKind::Flipper, 0, -10) + Limbs(look, LimbKind::Leg, -10, 0, -15));
    case IdleStyle::Flap:
        // Flap uses twice the beats, for quicker wingbeats.
        return Beats(look, beats * 2,
                     Limbs(look, LimbKind::Wing, 0, 70) +
                         Pose{{creatureJoint::body, Moved(0, 1.5f, 0)}, {head, Turned(-10, 20)}},
                     Limbs(look, LimbKind::Wing, 0, -25) +
                         Pose{{creatureJoint::body, Moved(0, -0.5f, 0)}, {head, Turned(10, -20)}});
    case IdleStyle::Bellow:
        return Beats(look, beats,
                     Pose{{creatureJoint::body, Squash(1.08f, 1.03f)},
                          {head, Turned(30, 20)},
                          {creatureJoint::jaw, Turned(-35)}} +
                         Limbs(look, LimbKind::Flipper, 20, 20),
                     Pose{{creatureJoint::body, Squash(0.96f, 1.02f)}, {head, Turned(-10, -20)}} +
                         Limbs(look, LimbKind::Flipper, -10, -5));
    case IdleStyle::Waddle:
        return Beats(look, beats,
                     Pose{{look.name + ".OBG", Turned(0, 10, 10)}, {head, Turned(-10, -20)}} +
                         Limbs(look, LimbKind::Flipper, 0, 35) + Limbs(look, LimbKind::Leg, 25, 0, 25),
                     Pose{{look.name + ".OBG", Turned(0, -10, -10)}, {head, Turned(-10, 20)}} +
                         Limbs(look, LimbKind::Flipper, 0, 10) + Limbs(look, LimbKind::Leg, -25, 0, -25));
    case IdleStyle::Pinch:
        return Beats(look, beats,
                     Pose{{look.name + ".OBG", Moved(2, 0, 0)}} + Limbs(look, LimbKind::Claw, 40, 20) +
                         Limbs(look, LimbKind::Leg, 0, 15, 20),
                     Pose{{look.name + ".OBG", Moved(-2, 0, 0)}} + Limbs(look, LimbKind::Claw, -10, -10) +
                         Limbs(look, LimbKind::Leg, 0, -10, -20));
    }
    // A style with no case gets no keys.
    return {};
}

std::vector<ClipKey> Jump(const CreatureLook& look, float crouch)
{
    const std::string root = look.name + ".OBG";
    const Pose crouched = Pose{{creatureJoint::body, Squash(0.8f, 1.1f, -look.thickness * 0.2f)},
                               {creatureJoint::head, Turned(-15)}} +
                          AllLimbs(look, -20, 10);
    const Pose launch = Pose{{root, Moved(0, look.hop * 0.25f, 0)},
                             {creatureJoint::body, Squash(1.15f, 0.92f)},
                             {creatureJoint::head, Turned(20)}} +
                        AllLimbs(look, 30, 30);
    const Pose apex = Pose{{root, Moved(0, look.hop, 0)}, {creatureJoint::head, Turned(10)}} + AllLimbs(look, 20, 50) +
                      Limbs(look, LimbKind::Wing, 0, 80);
    // crouch is the share of the clip before lift-off. With crouch 0.3, the keys are crouched at
    // 0.18, launch at 0.3, apex at 0.65 and landing at 0.895.
    const float air = 1 - crouch;
    std::vector<ClipKey> keys{{0, Rest(look)}};
    // A crouch of 0.05 or less drops the crouched key.
    if (crouch > 0.05f)
        keys.push_back({crouch * 0.6f, crouched});
    // Without a crouch it springs at once, but from the still pose.
    keys.push_back({std::max(crouch, 0.12f), launch});
    keys.push_back({crouch + air * 0.5f, apex});
    keys.push_back({crouch + air * 0.85f, Pose{{root, Moved(0, look.hop * 0.3f, 0)}} + AllLimbs(look, -10, 20)});
    keys.push_back({1, Rest(look)});
    return keys;
}

std::vector<ClipKey> Death(const CreatureLook& look)
{
    // Struck: rears up, rolls onto its back, twitches, lies flattened.
    const std::string root = look.name + ".OBG";
    // Twice the thickness; the root is held this high while turned over on its back.
    const float lift = 2 * look.thickness;
    return {{0, Rest(look)},
            {0.25f, Pose{{root, Moved(0, look.hop * 0.6f, 0, 25)},
                         {creatureJoint::head, Turned(30)},
                         {creatureJoint::jaw, Turned(-45)}} +
                        AllLimbs(look, 30, 60)},
            {0.6f,
             Pose{{root, Moved(0, lift, 0, 0, 0, 180)}, {creatureJoint::head, Turned(-20)}} + AllLimbs(look, -30, -40)},
            {0.8f, Pose{{root, Moved(0, lift, 0, 0, 0, 180)}} + AllLimbs(look, 20, 30)},
            {1, Pose{{root, Moved(0, lift * 0.8f, 0, 0, 0, 180)},
                     {creatureJoint::body, Squash(0.8f, 1.1f)},
                     {creatureJoint::head, Turned(-30, 20)}} +
                    AllLimbs(look, -5, 10)}};
}

} // namespace

Timeline CreatureMotion(const CreatureLook& look, const EnemyClips& clips)
{
    Timeline timeline;
    // The game takes the body away two frames before the end of its death,
    // which may share its last frame with the idle clip's still start.
    timeline.Clip(clips.deathFirst, clips.deathLast - 2, Death(look));
    // Idle gets the clip's length in frames, so the beat count follows the clip.
    timeline.Clip(clips.idleFirst, clips.idleLast, Idle(look, clips.idleLast - clips.idleFirst));
    timeline.Clip(clips.jumpFirst, clips.jumpLast, Jump(look, clips.crouch));
    return timeline;
}

Image CreatureSkin(const CreatureColours& c)
{
    Image image(128, 128);
    PaintArea(image, creatureAtlas::hide, [&](float x, float y) {
        // Furry looks shade from a darker hide towards the hide colour; others use the hide with
        // its spots.
        const Colour hide = c.furry ? FurAt(x, y, Shade(c.hide, -0.1f), c.hide, c.seed)
                                    : HideAt(x, y, c.hide, c.spots, c.spotAmount, c.seed);
        // Paler underneath: u = 0.5 runs along the belly of a lying body and
        // down the front of an upright one.
        return Mix(hide, c.belly, c.bellyBlend * SmoothStep(0.2f, 0.06f, std::fabs(x - 0.5f)));
    });
    PaintArea(image, creatureAtlas::belly, [&](float x, float y) {
        // Each area gets its own seed (seed + 1, + 2, + 3), so its pattern differs from the
        // hide's.
        return c.furry ? FurAt(x, y, Shade(c.belly, -0.1f), c.belly, c.seed + 1)
                       : HideAt(x, y, c.belly, c.spots, 0, c.seed + 1);
    });
    PaintArea(image, creatureAtlas::dark, [&](float x, float y) { return LeatherAt(x, y, c.dark, c.seed + 2); });
    PaintArea(image, creatureAtlas::eye, [&](float x, float y) {
        // The pupil looks forward (u = 0.5 on the eye's front, v = 0.5 its middle).
        const float d = std::hypot((x - 0.5f) * 2.2f, y - 0.5f);
        if (d < 0.1f)
            return palette::ink;
        // A small white catch-light at (0.47, 0.42). It is tested after the pupil, so the pupil
        // wins where the two overlap.
        if (std::hypot(x - 0.47f, y - 0.42f) < 0.04f)
            return palette::snow;
        return d < 0.22f ? c.iris : Hex(0x1A1410);
    });
    PaintArea(image, creatureAtlas::ivory,
              [&](float x, float y) { return Shade(c.ivory, (0.5f - y) * 0.3f + (x - 0.5f) * 0.1f); });
    PaintArea(image, creatureAtlas::accent,
              [&](float x, float y) { return HideAt(x, y, c.accent, c.spots, 0.2f, c.seed + 3); });
    return image;
}
