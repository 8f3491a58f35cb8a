/*
 * Builds the wife's model, animation and textures on top of the shared person body. BuildWife
 * takes the person tree and hangs the bow under the head node and the necklace under the torso
 * node, both dressed in areas of the second texture that WifeRibbon paints. WifeMotion writes one
 * key list per clip slot into a timeline through AddClip, which looks up each slot's frame range
 * in WifeClips(). WifeSkin only picks colours for PersonSkin.
 */
#include "tools/databuilder/models/WifeModel.h"

#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/models/CharacterClips.h"
#include "tools/databuilder/models/Person.h"
#include "tools/databuilder/models/geometry/Shapes.h"
#include "tools/databuilder/models/skins/Materials.h"
#include "tools/databuilder/models/skins/PersonSkin.h"

#include <cmath>

namespace {

constexpr float degree = 3.14159265f / 180.0f;

// Her ribbon texture: the left half red ribbon, the right half beads.
constexpr UvRect ribbonArea{0, 0, 0.5f, 1};
// BuildWife's surfaces and WifeRibbon's painting use these same two rects, so they must change
// together.
constexpr UvRect beadArea{0.5f, 0, 1, 1};

// Returns the first clip whose slot matches; a slot with no clip falls back to the frame range of
// the first clip in WifeClips().
const CharacterClip& Slot(int slot)
{
    for (const CharacterClip& clip : WifeClips())
        if (clip.slot == slot)
            return clip;
    return WifeClips().front();
}

void AddClip(Timeline& timeline, int slot, const std::vector<ClipKey>& keys)
{
    timeline.Clip(Slot(slot).first, Slot(slot).last, keys);
}

Pose Stand() { return {{wifeRootName, {}}}; }

std::vector<ClipKey> Mourn()
{
    // Hands to her face, bent over, down on her knees, sobbing; the last
    // pose holds.
    const Pose handsToFace{{joint::armLeft, Turned(120, 0, -25)},
                           {joint::armRight, Turned(120, 0, 25)},
                           {joint::handLeft, Turned(70)},
                           {joint::handRight, Turned(70)},
                           {joint::head, Turned(-20)}};
    // Later poses win joint by joint: Squat's legs and torso lean stay, handsToFace adds the arms,
    // and its head pitch of -20 is replaced by -35.
    const Pose kneel = Squat(5.5f, 25) + handsToFace + Pose{{joint::head, Turned(-35)}};
    // From 0.62 on, each key replaces kneel's torso entry, the roll going 6, -6, 5 and then 0.
    return {{0, Stand()},
            {0.15f, handsToFace},
            {0.3f, handsToFace + Pose{{joint::torso, Turned(-20)}}},
            {0.5f, kneel},
            {0.62f, kneel + Pose{{joint::torso, Turned(-30, 0, 6)}}},
            {0.74f, kneel + Pose{{joint::torso, Turned(-30, 0, -6)}}},
            {0.86f, kneel + Pose{{joint::torso, Turned(-32, 0, 5)}}},
            {1, kneel + Pose{{joint::torso, Turned(-35)}}}};
}

std::vector<ClipKey> Cheer()
{
    // Hops with both arms up, waving; starts and ends alike for the loop.
    const Pose up = ArmsOut(160, 10);
    // hop moves the root 6 up, raises both arms to 175 degrees and bends only the left leg, thigh
    // forward 25 and shin back 45.
    const Pose hop = Pose{{wifeRootName, Moved(0, 6, 0)}} + ArmsOut(175, 0) +
                     Pose{{joint::legLeft, Turned(25)}, {joint::shinLeft, Turned(-45)}};
    return {{0, up},
            {0.15f, Squat(2) + ArmsOut(140, 10)},
            {0.3f, hop},
            {0.45f, up + Pose{{joint::torso, Turned(0, 0, 8)}}},
            {0.6f, Squat(2) + ArmsOut(140, 10)},
            {0.75f, hop},
            {0.9f, up + Pose{{joint::torso, Turned(0, 0, -8)}}},
            {1, up}};
}

std::vector<ClipKey> Fidget()
{
    // Looks out over the floes one way, then the other, shading her eyes.
    const Pose shade{{joint::armRight, Turned(150, 0, 30)}, {joint::handRight, Turned(40)}};
    return {{0, Stand()},
            {0.2f, shade + Pose{{joint::head, Turned(-10, 35)}, {joint::torso, Turned(0, 15)}}},
            {0.45f, shade + Pose{{joint::head, Turned(-10, -35)}, {joint::torso, Turned(0, -15)}}},
            {0.7f, Pose{{joint::head, Turned(5, 0, 10)}}},
            {1, Stand()}};
}

std::vector<ClipKey> FidgetLate()
{
    // Hands on her hips, tapping a foot.
    const Pose hips{{joint::armLeft, Turned(-15, 0, 40)},
                    {joint::armRight, Turned(-15, 0, -40)},
                    {joint::handLeft, Turned(0, 0, -100)},
                    {joint::handRight, Turned(0, 0, 100)},
                    {joint::head, Turned(0, 0, 8)}};
    // tap is hips with the right leg lifted; the keys alternate the two about every 0.12 before
    // returning to Stand.
    const Pose tap = hips + Pose{{joint::legRight, Turned(20)}, {joint::shinRight, Turned(-10)}};
    return {{0, Stand()},  {0.15f, hips}, {0.3f, tap},   {0.42f, hips}, {0.54f, tap},
            {0.66f, hips}, {0.78f, tap},  {0.88f, hips}, {1, Stand()}};
}

std::vector<ClipKey> Hurry()
{
    // Beckons wildly with her right arm, bouncing on her toes; loops.
    const Pose wave{{joint::armRight, Turned(20, 0, -160)},
                    {joint::handRight, Turned(0, 0, 40)},
                    {joint::armLeft, Turned(60, 0, 20)},
                    {joint::head, Turned(-10)}};
    // Both poses hold the left arm the same; back raises the root by 2 for the bounce, and
    // starting and ending on wave lets the clip loop.
    const Pose back{{joint::armRight, Turned(-10, 0, -130)},
                    {joint::handRight, Turned(0, 0, -30)},
                    {joint::armLeft, Turned(60, 0, 20)},
                    {wifeRootName, Moved(0, 2, 0)}};
    return {{0, wave}, {0.25f, back}, {0.5f, wave}, {0.75f, back}, {1, wave}};
}

} // namespace

std::unique_ptr<ModelNode> BuildWife()
{
    // A long parka that flares wide, a slightly larger head.
    std::unique_ptr<ModelNode> wife = BuildPerson({wifeRootName, 5.0f, 2.2f, 5.2f, 1.05f});
    // Find cannot miss here: BuildPerson always adds a head and a torso node.
    ModelNode& bow = wife->Find(joint::head)->Add(wifeBowName, {0, 10.3f, 1.2f});
    const Surface ribbon{ribbonArea};
    // The two loops of the bow sit 2 to either side and tilt 35 degrees in opposite senses about
    // z, mirroring each other.
    const D3DXMATRIX left = Turn(0, 0, 35 * degree), right = Turn(0, 0, -35 * degree);
    AddEllipsoid(bow.mesh, {2.0f, 0.8f, 0}, {2.2f, 1.2f, 0.8f}, {6, 3}, ribbon, &left);
    AddEllipsoid(bow.mesh, {-2.0f, 0.8f, 0}, {2.2f, 1.2f, 0.8f}, {6, 3}, ribbon, &right);
    AddEllipsoid(bow.mesh, {0, 0.5f, 0}, {0.9f, 0.9f, 0.9f}, {6, 4}, ribbon);
    ModelNode& beads = wife->Find(joint::torso)->Add(wifeBeadsName, {0, 8.7f, -0.2f});
    const D3DXMATRIX tilt = Turn(-20 * degree, 0, 0);
    AddTorus(beads.mesh, {0, 0, 0}, 5.0f, 4.2f, 0.55f, {12, 3}, Surface{beadArea}, &tilt);
    return wife;
}

Timeline WifeMotion()
{
    Timeline timeline;
    timeline.Key(0, Stand());
    AddClip(timeline, 4, Mourn());
    AddClip(timeline, 5, Cheer());
    AddClip(timeline, 1, Fidget());
    AddClip(timeline, 2, FidgetLate());
    AddClip(timeline, 3, Hurry());
    return timeline;
}

Image WifeSkin()
{
    PersonColours colours;
    colours.parka = Hex(0xB8336A);
    colours.trim = Hex(0xF7E7C4);
    colours.trimAccent = palette::amber;
    colours.fur = Hex(0xCDB79A);
    colours.furTip = palette::snow;
    colours.leather = Hex(0x5C3A24);
    colours.trousers = Hex(0x3B2F4A);
    colours.skin = Hex(0xF0B48A);
    colours.cheeks = Hex(0xFF5F6D);
    colours.mouth = Hex(0xB0303A);
    colours.lashes = true;
    colours.seed = 23;
    return PersonSkin(colours);
}

Image WifeRibbon()
{
    Image image(64, 64);
    PaintArea(image, ribbonArea, [](float x, float y) {
        // Satin: red with a soft sheen and a gold edge stripe.
        const float sheen = 0.5f + 0.5f * std::sin(y * 6.2831853f * 3 + x * 4);
        // sheen runs three waves along y, shifted by x, so Shade moves coral by at most 0.175
        // either way.
        const Colour satin = Shade(palette::coral, (sheen - 0.5f) * 0.35f);
        return std::fabs(x - 0.5f) > 0.42f ? palette::gold : satin;
    });
    // Beads in turn round the string: amber, turquoise, white, coral.
    const Colour beads[] = {palette::amber, Hex(0x2BB3B1), palette::snow, palette::coral};
    PaintArea(image, beadArea, [&](float x, float y) {
        // 18 beads across x, cycling the four colours: x = 0.3 gives floor(5.4) = 5, and 5 % 4 =
        // 1, the second colour.
        const int bead = static_cast<int>(std::floor(x * 18.0f)) % 4;
        // round peaks at 1 in the middle of a bead and of y, so the shade runs from -0.36 at the
        // edges to +0.24 at the peak.
        const float round = std::sin(std::fmod(x * 18.0f, 1.0f) * 3.14159265f) * std::sin(y * 3.14159265f);
        return Shade(beads[bead], (round - 0.6f) * 0.6f);
    });
    return image;
}
