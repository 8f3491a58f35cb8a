// A snow house: a dome of snow blocks with a low tunnel to its door, facing
// the sea (-z).
#include "tools/databuilder/models/geometry/Shapes.h"
#include "tools/databuilder/scenery/SceneryModels.h"
#include "tools/databuilder/scenery/SceneryShapes.h"

namespace {

// The skin: blocks on the left three quarters, the dark of the doorway on
// the right.
const Surface blocks{{0, 0, 0.75f, 1}, Grey(225)};
const Surface tunnel{{0, 0.5f, 0.75f, 1}, Grey(225)};
const Surface doorway{{0.78f, 0.1f, 0.97f, 0.9f}, Grey(255)};

} // namespace

ModelNode Igloo(const char* file)
{
    ModelNode root(file, {0, 0, 0});
    AddLathe(root.mesh, {0, -6, 0}, {0, 56, 0}, {{0, 64}, {12, 62}, {26, 54}, {38, 42}, {48, 27}, {56, 12}, {60, 0}},
             16, blocks);
    AddLimb(root.mesh, {0, 6, -40}, {0, 6, -74}, 24, 24, {10, 6}, tunnel);
    AddEllipsoid(root.mesh, {0, 10, -95}, {12, 15, 4}, {8, 4}, doorway);
    return root;
}
