#pragma once
// The shaped primitives models are made of. Each adds one smooth closed
// surface to a builder. Around-the-axis texture coordinates run so that the
// middle of the atlas area (u = 0.5) faces forward (-z, where a model at
// yaw 0 looks) for upright shapes; the v direction runs from the first end
// (top, base or first section) to the other.
#include "tools/databuilder/models/geometry/MeshBuilder.h"

#include <vector>

// How finely a round shape is cut.
struct Detail {
    int around = 10; // segments around
    int along = 6;   // rings from end to end
};

// An ellipsoid of the given radii about `centre`, turned by `turn` (only its
// rotation and scale are used; identity for an upright one).
void AddEllipsoid(MeshBuilder& mesh, const D3DXVECTOR3& centre, const D3DXVECTOR3& radii, const Detail& detail,
                  const Surface& surface, const D3DXMATRIX* turn = nullptr);

// A limb from `a` to `b` with rounded ends of radius `radiusA` and
// `radiusB` (a capsule when they are equal).
void AddLimb(MeshBuilder& mesh, const D3DXVECTOR3& a, const D3DXVECTOR3& b, float radiusA, float radiusB,
             const Detail& detail, const Surface& surface);

// A cone from a base circle about `base` to the point `tip`, closed at the
// base by a slightly domed cap.
void AddCone(MeshBuilder& mesh, const D3DXVECTOR3& base, const D3DXVECTOR3& tip, float radius, const Detail& detail,
             const Surface& surface);

// A profile turned about the axis from `start` towards `end`: each point is
// (distance along the axis from `start`, radius). A profile that starts and
// ends at radius 0 gives a closed shape.
struct ProfilePoint {
    float along, radius;
};
void AddLathe(MeshBuilder& mesh, const D3DXVECTOR3& start, const D3DXVECTOR3& end,
              const std::vector<ProfilePoint>& profile, int around, const Surface& surface);

// A body through horizontal cross-sections from top to bottom: each an
// ellipse (`halfWidth` across x, `halfDepth` across z) about its centre,
// rounded like a box when `squareness` is above 0 (0 round .. 1 nearly
// square). Closed at both ends by poles at the first and last centres.
struct Section {
    D3DXVECTOR3 centre;
    float halfWidth, halfDepth;
    float squareness = 0;
};
void AddLoft(MeshBuilder& mesh, const std::vector<Section>& sections, int around, const Surface& surface,
             const D3DXMATRIX* turn = nullptr);

// A ring (fur trims, cuffs, rims) about `centre` in the plane across the
// y axis turned by `turn`: `radiusX` and `radiusZ` to the middle of the
// tube, `tube` its thickness radius. u runs around the ring, v around the tube.
void AddTorus(MeshBuilder& mesh, const D3DXVECTOR3& centre, float radiusX, float radiusZ, float tube,
              const Detail& detail, const Surface& surface, const D3DXMATRIX* turn = nullptr);

// Rotation helpers for placing shapes: angles in radians.
D3DXMATRIX Turn(float pitch, float yaw, float roll);
