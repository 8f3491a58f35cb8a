#pragma once
// One generator for every enemy: a creature is a body with a head (and a
// jaw when it bites) and limbs of a few kinds, each part shaped by its
// description. The same description drives its animations (idle by style,
// a jump with the crouch the boards give, a death from the still pose) and
// its skin, so the seven enemies differ only in what they are.
#include "tools/databuilder/draw/Image.h"
#include "tools/databuilder/models/EnemyClips.h"
#include "tools/databuilder/models/geometry/ModelTree.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Where each material lies in a creature's skin.
namespace creatureAtlas {
constexpr UvRect hide{0, 0, 1, 0.5f};
constexpr UvRect belly{0, 0.5f, 0.5f, 0.75f};
constexpr UvRect dark{0.5f, 0.5f, 1, 0.75f};
constexpr UvRect eye{0, 0.75f, 0.25f, 1};
constexpr UvRect ivory{0.25f, 0.75f, 0.5f, 1};
constexpr UvRect accent{0.5f, 0.75f, 1, 1};
} // namespace creatureAtlas

namespace creatureJoint {
constexpr const char* body = "BODY";
constexpr const char* head = "HEAD";
constexpr const char* jaw = "JAW";
} // namespace creatureJoint

using ShapeParts = std::function<void(MeshBuilder&)>;

// How a limb moves: flippers paddle, legs step, wings flap, claws pinch.
enum class LimbKind { Flipper, Leg, Wing, Claw };

struct CreatureLimb {
    std::string name;
    D3DXVECTOR3 joint; // in the body's space
    LimbKind kind;
    float side; // +1 on the +x side, -1 on the other, 0 in the middle
    ShapeParts shape;
};

// What the creature does while idle.
enum class IdleStyle {
    Snap,   // looks about and snaps its jaws
    Flap,   // beats its wings
    Bellow, // heaves, swings its head and roars
    Waddle, // rocks from foot to foot
    Pinch,  // raises its claws and shuffles sideways
};

struct CreatureColours {
    Colour hide, spots;
    float spotAmount = 0;
    bool furry = false;
    Colour belly, dark, iris, ivory, accent;
    float bellyBlend = 0.7f; // how pale the belly side of the hide is
    unsigned seed = 1;
};

struct CreatureLook {
    std::string name; // the object definition name
    D3DXVECTOR3 bodyJoint;
    ShapeParts body;
    D3DXVECTOR3 headJoint;
    ShapeParts head;
    D3DXVECTOR3 jawJoint; // used when `jaw` is set
    ShapeParts jaw;
    std::vector<CreatureLimb> limbs;
    IdleStyle idle;
    float hop;       // height of a jump
    float thickness; // height of the body's middle above the ground
    CreatureColours colours;
};

std::unique_ptr<ModelNode> BuildCreature(const CreatureLook& look);
Timeline CreatureMotion(const CreatureLook& look, const EnemyClips& clips);
Image CreatureSkin(const CreatureColours& colours);

// The seven enemies, in the order of AllEnemyClips().
std::vector<CreatureLook> EnemyLooks();

// Shape helpers the descriptions share: a pair of eyes looking forward.
void AddEyes(MeshBuilder& mesh, const D3DXVECTOR3& centre, float apart, float radius);
// A row of pointed teeth along x at `centre`, pointing along `direction`.
void AddTeeth(MeshBuilder& mesh, const D3DXVECTOR3& centre, float width, int count, float length,
              const D3DXVECTOR3& direction);
