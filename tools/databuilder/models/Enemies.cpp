// The seven enemies: what each creature is made of. Type-1 enemies (which
// kill on contact) bare teeth, beaks and claws; type-2 enemies (which push
// the hero back) are big and heavy.
#include "tools/databuilder/models/Creature.h"

#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/models/geometry/Shapes.h"

namespace {

// Multiplying a count of degrees by this gives radians, so every angle below is written in
// degrees; for example, 30 * degree is about 0.5236.
constexpr float degree = 3.14159265f / 180.0f;
// Each shape call passes one of these to choose which rectangle of the creature's skin its faces
// sample, so the same parts can be hide, belly, dark, ivory or accent.
const Surface hide{creatureAtlas::hide}, belly{creatureAtlas::belly}, dark{creatureAtlas::dark},
    ivory{creatureAtlas::ivory}, accent{creatureAtlas::accent};

// A body lying along z: sections from the front (largest `along` first).
void LyingBody(MeshBuilder& mesh, const std::vector<Section>& sections, int around = 10)
{
    // The loft is built with its sections stacked along y, and this -90 degree turn about the
    // first axis lays that stack along z. The first section, with the largest y, ends up at the
    // front where the head joint sits; the leopard seal's front section at y 8 meets its head
    // joint at z -9.
    const D3DXMATRIX lying = Turn(-90 * degree, 0, 0);
    AddLoft(mesh, sections, around, hide, &lying);
}

// A limb per side of the body, mirrored.
std::vector<CreatureLimb> Pair(const std::string& name, const D3DXVECTOR3& joint, LimbKind kind,
                               const std::function<void(MeshBuilder&, float side)>& shape)
{
    // Builds the +1 side first and suffixes it "_L", then the -1 side with "_R". Only the joint's
    // x is mirrored: a joint of {4.5, -3, -2} gives FLIPPER_L at x 4.5 and FLIPPER_R at x -4.5.
    std::vector<CreatureLimb> limbs;
    for (float side : {1.0f, -1.0f})
        limbs.push_back({name + (side > 0 ? "_L" : "_R"),
                         {joint.x * side, joint.y, joint.z},
                         kind,
                         side,
                         [shape, side](MeshBuilder& mesh) { shape(mesh, side); }});
    // Each limb's shape is a lambda holding its own copy of the shaper and its side, so one
    // function draws both limbs with the sign of each.
    return limbs;
}

void Append(std::vector<CreatureLimb>& to, const std::vector<CreatureLimb>& more)
{
    // Keeps the order of the calls, so a look's limbs run pair by pair, e.g. FLIPPER_L, FLIPPER_R,
    // TAIL_L, TAIL_R for the leopard seal.
    to.insert(to.end(), more.begin(), more.end());
}

// A flat paddle reaching out sideways and back.
void Flipper(MeshBuilder& mesh, float side, const D3DXVECTOR3& centre, const D3DXVECTOR3& radii, float sweep,
             const Surface& surface)
{
    // Both the second and third angles are multiplied by side, and the centre's x is mirrored as
    // well. The -1 flipper is therefore an exact mirror of the +1 one; a sweep of 30 turns them by
    // +30 and -30 degrees.
    const D3DXMATRIX turn = Turn(0, side * sweep * degree, side * -20 * degree);
    AddEllipsoid(mesh, {centre.x * side, centre.y, centre.z}, radii, {8, 4}, surface, &turn);
}

CreatureLook LeopardSeal()
{
    CreatureLook look;
    // Must equal the name of the matching AllEnemyClips entry, which lists the same seven in the
    // same order.
    look.name = "L1_ENEMY1";
    look.bodyJoint = {0, 6, 0};
    look.body = [](MeshBuilder& m) {
        LyingBody(m, {{{0, 8, 1}, 4, 4},
                      {{0, 3, 0}, 6, 5.5f},
                      {{0, -4, -0.5f}, 5.5f, 5},
                      {{0, -10, -1.5f}, 3.5f, 3},
                      {{0, -15, -3}, 1.5f, 1.2f}});
    };
    look.headJoint = {0, 1.5f, -9};
    look.head = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, 0, -2}, {4.2f, 3.6f, 5}, {10, 6}, hide);
        AddEllipsoid(m, {0, -0.5f, -6}, {2.8f, 2.2f, 3}, {8, 5}, hide);
        AddEyes(m, {0, 1.8f, -5}, 2.2f, 0.9f);
        // Upper teeth point down along -y and the jaw's teeth below point up along +y, so the two
        // rows meet when the jaw closes.
        AddTeeth(m, {0, -2.1f, -7.6f}, 3.6f, 5, 1.5f, {0, -1, 0});
    };
    look.jawJoint = {0, -1.5f, -3};
    look.jaw = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, -0.9f, -3.5f}, {2.6f, 1.1f, 3.8f}, {8, 4}, hide);
        AddTeeth(m, {0, -0.1f, -6}, 3, 4, 1.2f, {0, 1, 0});
    };
    Append(look.limbs, Pair("FLIPPER", {4.5f, -3, -2}, LimbKind::Flipper, [](MeshBuilder& m, float side) {
               Flipper(m, side, {3, -1, 1}, {4, 0.8f, 2.2f}, 30, hide);
           }));
    Append(look.limbs, Pair("TAIL", {1, -2, 14}, LimbKind::Flipper, [](MeshBuilder& m, float side) {
               Flipper(m, side, {1.5f, 0, 2.5f}, {1.8f, 0.6f, 3.2f}, 25, dark);
           }));
    look.idle = IdleStyle::Snap;
    // In every look here thickness equals bodyJoint.y: 6 and 6 for this seal, 11 and 11 for the
    // bear.
    look.hop = 9;
    look.thickness = 6;
    // Aggregate order follows CreatureColours: hide, spots, spotAmount, furry, belly, dark, iris,
    // ivory, accent, bellyBlend, seed. Each enemy gets its own seed.
    look.colours = {Hex(0x7B8794), Hex(0x3A4450), 0.8f, false, Hex(0xC9D3DC), Hex(0x2A3038), palette::coral,
                    Hex(0xF4EEDC), Hex(0x9AA6B2), 0.7f, 31};
    return look;
}

CreatureLook PolarBear()
{
    CreatureLook look;
    look.name = "L2_ENEMY1";
    look.bodyJoint = {0, 11, 0};
    look.body = [](MeshBuilder& m) {
        LyingBody(m, {{{0, 10, 1}, 4, 4},
                      {{0, 5, 0.5f}, 7, 7},
                      {{0, -4, 0}, 7.5f, 7.5f},
                      {{0, -10, 0}, 6, 6},
                      {{0, -12, 0}, 3, 3}});
    };
    look.headJoint = {0, 3, -11};
    look.head = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, 0, -2}, {4.5f, 4, 5}, {10, 6}, hide);
        AddEllipsoid(m, {0, -1, -6}, {2.5f, 2.2f, 3}, {8, 4}, hide);
        AddEllipsoid(m, {0, -0.2f, -8.8f}, {1, 0.8f, 0.6f}, {6, 3}, dark);
        // Two small rounded ears, one at each x of plus and minus 3, high on the head.
        for (float side : {-1.0f, 1.0f})
            AddEllipsoid(m, {side * 3, 3.5f, -1}, {1.3f, 1.3f, 0.7f}, {6, 3}, hide);
        AddEyes(m, {0, 1.5f, -5}, 2.2f, 0.7f);
        AddTeeth(m, {0, -2.9f, -7}, 2.5f, 4, 1.1f, {0, -1, 0});
    };
    look.jawJoint = {0, -2.5f, -3};
    look.jaw = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, -0.5f, -3}, {2.2f, 1, 3.2f}, {8, 4}, hide);
        AddTeeth(m, {0, 0.3f, -5.5f}, 2, 2, 1.4f, {0, 1, 0});
    };
    // The side argument is ignored, so both legs of a pair have the same shape and differ only by
    // their mirrored joint.
    const auto leg = [](MeshBuilder& m, float) {
        AddLimb(m, {0, 0, 0}, {0, -7.5f, 0}, 2.8f, 2.3f, {7, 2}, hide);
        AddEllipsoid(m, {0, -8.5f, -0.8f}, {2.6f, 1.2f, 3.2f}, {6, 3}, hide);
        // A short row of teeth at the paw's front, pointing down and forward, serves as claws.
        AddTeeth(m, {0, -8.8f, -3.6f}, 2.0f, 2, 1, {0, -0.4f, -1});
    };
    Append(look.limbs, Pair("FRONT", {4.5f, -3, -6}, LimbKind::Leg, leg));
    // Front and back pairs share one leg shape and differ only in joint z: -6 and 7.
    Append(look.limbs, Pair("BACK", {4.5f, -3, 7}, LimbKind::Leg, leg));
    look.idle = IdleStyle::Snap;
    look.hop = 10;
    look.thickness = 11;
    // spotAmount 0 and furry true give a plain furry hide; bellyBlend 0.3 keeps the belly side
    // only slightly paler.
    look.colours = {Hex(0xEFE9DC), Hex(0xD8CFBE), 0,    true, palette::snow, Hex(0x1D1A1A), palette::coral,
                    Hex(0xF4EEDC), Hex(0xE8E0D0), 0.3f, 37};
    return look;
}

CreatureLook Skua()
{
    CreatureLook look;
    look.name = "L3_ENEMY1";
    look.bodyJoint = {0, 9, 0};
    look.body = [](MeshBuilder& m) {
        // The same kind of turn as LyingBody but only -35 degrees, so the bird's body leans rather
        // than lies flat.
        const D3DXMATRIX lean = Turn(-35 * degree, 0, 0);
        AddLoft(m,
                {{{0, 7, 0}, 2.5f, 2.5f},
                 {{0, 4, 0}, 5, 5.5f},
                 {{0, -1, 0.5f}, 5.5f, 6},
                 {{0, -5, 2}, 3, 3.5f},
                 {{0, -8, 5}, 1.5f, 0.6f}},
                10, hide, &lean);
    };
    look.headJoint = {0, 6, -4};
    look.head = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, 2, 0}, {3.2f, 3, 3.5f}, {10, 6}, hide);
        // A cone from the face to z -7.5 forms the beak, and the small dark ellipsoid after it
        // caps the tip.
        AddCone(m, {0, 1.6f, -2.8f}, {0, 0.6f, -7.5f}, 1.3f, {6, 3}, dark);
        AddEllipsoid(m, {0, 0.4f, -7.2f}, {0.5f, 0.9f, 0.6f}, {5, 3}, dark);
        AddEyes(m, {0, 2.8f, -2.4f}, 2, 0.8f);
    };
    Append(look.limbs, Pair("WING", {4.5f, 3, 0}, LimbKind::Wing, [](MeshBuilder& m, float side) {
               // The turn's angles carry the side's sign, so the wings splay symmetrically. The
               // second, accent-coloured ellipsoid sits further out at x plus or minus 9 as the
               // wingtip.
               const D3DXMATRIX turn = Turn(0, side * -20 * degree, side * -15 * degree);
               AddEllipsoid(m, {side * 6, -1, 2}, {6.5f, 0.8f, 3.5f}, {8, 4}, hide, &turn);
               AddEllipsoid(m, {side * 9, -1.8f, 3}, {3, 0.6f, 2}, {6, 3}, accent, &turn);
           }));
    Append(look.limbs, Pair("FOOT", {2, -5, 1}, LimbKind::Leg, [](MeshBuilder& m, float) {
               AddLimb(m, {0, 0, 0}, {0, -3, 0}, 0.7f, 0.6f, {6, 4}, dark);
               AddEllipsoid(m, {0, -3.4f, -1}, {1.5f, 0.4f, 2}, {6, 3}, dark);
           }));
    look.idle = IdleStyle::Flap;
    // The highest hop of the seven, 14.
    look.hop = 14;
    look.thickness = 9;
    look.colours = {Hex(0x6B4E37), Hex(0x3D2A1C), 0.5f, true, Hex(0xB89A7A), Hex(0x201812), palette::gold,
                    Hex(0xF4EEDC), Hex(0xEDE3D3), 0.5f, 41};
    return look;
}

CreatureLook Walrus()
{
    CreatureLook look;
    look.name = "L1_ENEMY2";
    look.bodyJoint = {0, 8, 0};
    look.body = [](MeshBuilder& m) {
        LyingBody(m, {{{0, 9, 3}, 4.5f, 4},
                      {{0, 5, 1}, 8, 7.5f},
                      {{0, -3, 0}, 9, 8},
                      {{0, -10, -1}, 6.5f, 6},
                      {{0, -15, -3}, 3, 2.5f}});
    };
    look.headJoint = {0, 4, -10};
    look.head = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, 0, -2}, {5, 4.5f, 4.5f}, {10, 6}, hide);
        // Per side, a belly-coloured pad beside the snout with an ivory cone beneath it running
        // down to y -11 as a tusk.
        for (float side : {-1.0f, 1.0f}) {
            AddEllipsoid(m, {side * 1.8f, -1.5f, -5}, {2.5f, 2.2f, 2}, {8, 4}, belly);
            AddCone(m, {side * 1.6f, -2.5f, -5.5f}, {side * 1.3f, -11, -6.5f}, 0.75f, {6, 4}, ivory);
        }
        AddEyes(m, {0, 1.6f, -4}, 3, 0.7f);
    };
    // Front and back flippers differ in size, material and placement but share a sweep of 20
    // degrees.
    const auto front = [](MeshBuilder& m, float side) { Flipper(m, side, {3, -1.5f, 0}, {4, 0.9f, 2.5f}, 20, hide); };
    const auto back = [](MeshBuilder& m, float side) { Flipper(m, side, {1.5f, -1, 3}, {2.2f, 0.8f, 4}, 20, dark); };
    Append(look.limbs, Pair("FLIPPER", {7, -5, -4}, LimbKind::Flipper, front));
    // jaw is left empty here, and jawJoint is not set either.
    Append(look.limbs, Pair("TAIL", {2.5f, -3, 14}, LimbKind::Flipper, back));
    look.idle = IdleStyle::Bellow;
    // Equal with the elephant seal as the lowest hop, 6.
    look.hop = 6;
    look.thickness = 8;
    look.colours = {Hex(0xA8705A), Hex(0x7A4A3A), 0.4f, false, Hex(0xC9957E), Hex(0x4A2E24), Hex(0x2A1A10),
                    Hex(0xF6EEDA), Hex(0xB98068), 0.5f, 43};
    return look;
}

CreatureLook ElephantSeal()
{
    CreatureLook look;
    look.name = "L3_ENEMY2";
    look.bodyJoint = {0, 9, 0};
    look.body = [](MeshBuilder& m) {
        LyingBody(m, {{{0, 10, 5}, 4, 4},
                      {{0, 7, 3}, 7, 7},
                      {{0, 0, 0}, 9.5f, 8.5f},
                      {{0, -9, -2}, 7, 6},
                      {{0, -16, -4}, 3, 2.5f}});
    };
    look.headJoint = {0, 5, -11};
    look.head = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, 1, -2}, {4.5f, 4.2f, 4.5f}, {10, 6}, hide);
        // A tapering limb from the top of the snout hangs down and forward to y -3, z -7.5.
        AddLimb(m, {0, 0.5f, -5.5f}, {0, -3, -7.5f}, 1.8f, 1.4f, {8, 4}, hide);
        AddEyes(m, {0, 2.5f, -4.5f}, 2.5f, 1.1f);
    };
    look.jawJoint = {0, -2, -3};
    look.jaw = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, -0.6f, -2.5f}, {3, 1, 3}, {8, 4}, belly);
        AddTeeth(m, {0, 0.3f, -4.5f}, 2, 2, 0.9f, {0, 1, 0});
    };
    Append(look.limbs, Pair("FLIPPER", {7, -6, -5}, LimbKind::Flipper, [](MeshBuilder& m, float side) {
               Flipper(m, side, {3, -1.5f, 0}, {4, 0.9f, 2.5f}, 25, hide);
           }));
    Append(look.limbs, Pair("TAIL", {2, -3, 16}, LimbKind::Flipper, [](MeshBuilder& m, float side) {
               Flipper(m, side, {1.5f, -1, 3}, {2.5f, 0.8f, 4}, 25, dark);
           }));
    look.idle = IdleStyle::Bellow;
    look.hop = 6;
    look.thickness = 9;
    look.colours = {Hex(0x6E6A66), Hex(0x4A4642), 0.3f, false, Hex(0x9C9790), Hex(0x2E2B28), Hex(0x111111),
                    Hex(0xF4EEDC), Hex(0x807A74), 0.5f, 47};
    return look;
}

CreatureLook KingCrab()
{
    CreatureLook look;
    look.name = "L4_ENEMY2";
    look.bodyJoint = {0, 8, 0};
    look.body = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, 0, 0}, {11, 4.5f, 9}, {12, 6}, hide);
        // Three dark spikes on the shell. The middle one, x 0, sits further forward at z -2. The
        // outer tips flare by x * 1.1, so x 5 runs from (5, 3.6, 1) to (5.5, 6.5, 1).
        for (float x : {-5.0f, 0.0f, 5.0f})
            AddCone(m, {x, 3.6f, x == 0 ? -2.0f : 1.0f}, {x * 1.1f, 6.5f, x == 0 ? -2.5f : 1.0f}, 1.2f, {4, 2}, dark);
    };
    look.headJoint = {0, 0.5f, -8};
    look.head = [](MeshBuilder& m) {
        // Two thin dark stalks rise from the head for the eyes to sit above.
        for (float side : {-1.0f, 1.0f})
            AddLimb(m, {side * 2, 0, 0}, {side * 2.6f, 3.5f, -1}, 0.5f, 0.5f, {6, 4}, dark);
        AddEyes(m, {0, 4, -1.2f}, 2.6f, 0.9f);
        AddEllipsoid(m, {0, -1, -1}, {2.5f, 1.2f, 1.2f}, {6, 3}, belly);
    };
    Append(look.limbs, Pair("CLAW", {7, -1, -7}, LimbKind::Claw, [](MeshBuilder& m, float side) {
               // The claw arm reaches forward and out, then a pincer body with a dark cone tip to
               // z -13.5.
               AddLimb(m, {0, 0, 0}, {side * 3, -1, -5}, 1.6f, 1.4f, {7, 4}, hide);
               AddEllipsoid(m, {side * 3.5f, -1, -8}, {2.4f, 2, 3.6f}, {8, 5}, hide);
               AddCone(m, {side * 3.2f, -1.6f, -10.5f}, {side * 3, -1.2f, -13.5f}, 1, {6, 3}, dark);
           }));
    // Names come from z + 10 cast to int: z -2 gives "LEG8" and z 4.5 gives 14.5, hence "LEG14".
    // After Pair, the limbs are LEG8_L, LEG8_R, LEG14_L, LEG14_R, so every name stays distinct.
    for (float z : {-2.0f, 4.5f})
        Append(look.limbs, Pair("LEG" + std::to_string(static_cast<int>(z + 10)), {9, -1, z}, LimbKind::Leg,
                                [](MeshBuilder& m, float side) {
                                    // Two segments: up and out to (side*6, 2.5, 0), then down to
                                    // (side*9, -7, 0), so the joint bends above the shell and the
                                    // tip reaches the ground.
                                    AddLimb(m, {0, 0, 0}, {side * 6, 2.5f, 0}, 1.1f, 1, {5, 2}, hide);
                                    AddLimb(m, {side * 6, 2.5f, 0}, {side * 9, -7, 0}, 1, 0.5f, {5, 2}, hide);
                                }));
    look.idle = IdleStyle::Pinch;
    look.hop = 7;
    look.thickness = 8;
    look.colours = {Hex(0xC8452E), Hex(0x8E2A1C), 0.5f, false, Hex(0xF2C9A0), Hex(0x5A1810), Hex(0x111111),
                    Hex(0xF4EEDC), Hex(0xE86A3A), 0.4f, 53};
    return look;
}

CreatureLook Penguin()
{
    CreatureLook look;
    look.name = "L5_ENEMY2";
    look.bodyJoint = {0, 10, 0};
    look.body = [](MeshBuilder& m) {
        // No turn is passed, so this loft stays upright along y, and with 12 steps around it is
        // rounder than the lying bodies' 10.
        AddLoft(m,
                {{{0, 10, 0}, 3.5f, 3.5f},
                 {{0, 6, 0}, 6.5f, 6},
                 {{0, -1, 0}, 8, 7.5f},
                 {{0, -7, 0}, 6.5f, 6},
                 {{0, -9.5f, 0}, 3, 3}},
                12, hide);
    };
    // The head joint sits at y 10.5, just above the body's top section at y 10.
    look.headJoint = {0, 10.5f, 0};
    look.head = [](MeshBuilder& m) {
        AddEllipsoid(m, {0, 3, 0}, {4, 4.2f, 4}, {10, 6}, dark);
        AddCone(m, {0, 2.5f, -3.3f}, {0, 1.6f, -8}, 1.1f, {6, 3}, dark);
        AddEllipsoid(m, {0, 1.9f, -5.5f}, {0.7f, 0.5f, 1.6f}, {5, 3}, accent);
        for (float side : {-1.0f, 1.0f})
            AddEllipsoid(m, {side * 3.3f, 1.5f, -0.5f}, {0.9f, 2, 1.5f}, {6, 3}, accent);
        AddEyes(m, {0, 3.8f, -3}, 2.2f, 0.6f);
    };
    Append(look.limbs, Pair("FLIPPER", {7.5f, 3, 0}, LimbKind::Flipper, [](MeshBuilder& m, float side) {
               // Only the third angle is turned, by plus or minus 12 degrees, so the flippers hang
               // down the sides and tilt outward in mirror.
               const D3DXMATRIX turn = Turn(0, 0, side * 12 * degree);
               AddEllipsoid(m, {side * 1, -5, 0}, {1.2f, 6, 2.5f}, {8, 4}, dark, &turn);
           }));
    Append(look.limbs, Pair("FOOT", {3, -9, -1}, LimbKind::Leg, [](MeshBuilder& m, float) {
               // The side is ignored; both feet are identical flat accent-coloured ellipsoids.
               AddEllipsoid(m, {0, -0.6f, -1.5f}, {2, 0.7f, 3}, {6, 3}, accent);
           }));
    look.idle = IdleStyle::Waddle;
    look.hop = 7;
    look.thickness = 10;
    // bellyBlend 0.95 makes the belly side of the hide nearly white against the dark back.
    look.colours = {Hex(0x222A38), Hex(0x141A24), 0,     false, Hex(0xF5F3EC), Hex(0x161A22), Hex(0x111111),
                    Hex(0xF4EEDC), Hex(0xFFB23E), 0.95f, 59};
    return look;
}

} // namespace

std::vector<CreatureLook> EnemyLooks()
{
    // The order must match AllEnemyClips, L1_ENEMY1 through L5_ENEMY2, because looks and clips are
    // paired by position. Each call builds a fresh look.
    return {LeopardSeal(), PolarBear(), Skua(), Walrus(), ElephantSeal(), KingCrab(), Penguin()};
}
