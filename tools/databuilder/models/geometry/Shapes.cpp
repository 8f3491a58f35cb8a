/*
 * Builds each rounded primitive as one parametric grid: every Add function hands
 * MeshBuilder::AddGrid a rows-by-columns count and a lambda that maps (u, v) in 0..1 to a point.
 * Lathed shapes (limb, cone) first build a profile of (along, radius) points and pass it to
 * AddLathe, which picks one profile point per row. The loft and lathe add pole rows of radius 0 to
 * close their ends. Around gives every shape the same u layout.
 */
#include "tools/databuilder/models/geometry/Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float pi = 3.14159265f;

// Unit directions across an axis: `front` points as close to -z as the axis
// allows (to +y for an axis along z), `side` completes the pair.
void Across(const D3DXVECTOR3& axis, D3DXVECTOR3& front, D3DXVECTOR3& side)
{
    // Near a z axis, projecting -z off the axis would leave almost nothing to normalize, so +y is
    // used instead.
    const D3DXVECTOR3 forward = std::fabs(axis.z) > 0.95f ? D3DXVECTOR3(0, 1, 0) : D3DXVECTOR3(0, 0, -1);
    // Subtracting this component keeps front perpendicular to the axis.
    const float along = forward.x * axis.x + forward.y * axis.y + forward.z * axis.z;
    front = Normalized(forward - axis * along);
    side = Cross(axis, front);
}

// The direction around an axis for u in 0..1, facing `front` at u = 0.5.
D3DXVECTOR3 Around(float u, const D3DXVECTOR3& front, const D3DXVECTOR3& side)
{
    const float angle = 2 * pi * u;
    // u = 0 gives -front, u = 0.25 gives side, and u = 0.5 gives front because cos(pi) = -1.
    return front * -std::cos(angle) + side * std::sin(angle);
}

// Point on a superellipse: squareness 0 gives the ellipse itself.
float Superellipse(float c, float squareness)
{
    // Squareness 0 gives exponent 1 and leaves c unchanged; squareness 1 gives 0.25, so 0.5
    // becomes about 0.84, pushing points towards the box corners. copysign keeps the quadrant.
    const float exponent = 2.0f / (2.0f + 6.0f * squareness);
    return std::copysign(std::pow(std::fabs(c), exponent), c);
}

} // namespace

D3DXMATRIX Turn(float pitch, float yaw, float roll)
{
    D3DXQUATERNION q;
    // D3DX takes yaw first, so the arguments are reordered from this function's pitch, yaw, roll.
    D3DXQuaternionRotationYawPitchRoll(&q, yaw, pitch, roll);
    D3DXMATRIX m;
    D3DXMatrixRotationQuaternion(&m, &q);
    return m;
}

void AddEllipsoid(MeshBuilder& mesh, const D3DXVECTOR3& centre, const D3DXVECTOR3& radii, const Detail& detail,
                  const Surface& surface, const D3DXMATRIX* turn)
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // A null turn uses the local identity, so callers can omit the matrix.
    const D3DXMATRIX& m = turn ? *turn : identity;
    mesh.AddGrid(
        detail.around, detail.along,
        [&](float u, float v) {
            // v = 0 gives cos 1, the top pole at +radii.y; v = 1 gives the bottom pole.
            const float theta = pi * v;
            const D3DXVECTOR3 dir = Around(u, {0, 0, -1}, {1, 0, 0});
            const D3DXVECTOR3 local(radii.x * std::sin(theta) * dir.x, radii.y * std::cos(theta),
                                    radii.z * std::sin(theta) * dir.z);
            // Only rotation and scale act on the offset; centre is added afterwards and is never
            // moved by the matrix.
            return centre + TransformDirection(local, m);
        },
        surface);
}

void AddLathe(MeshBuilder& mesh, const D3DXVECTOR3& start, const D3DXVECTOR3& end,
              const std::vector<ProfilePoint>& profile, int around, const Surface& surface)
{
    const D3DXVECTOR3 axis = Normalized(end - start);
    D3DXVECTOR3 front, side;
    Across(axis, front, side);
    // A profile of n points gives n - 1 rows, and a v of k / rows rounds back to profile index k.
    const int rows = static_cast<int>(profile.size()) - 1;
    mesh.AddGrid(
        around, rows,
        [&](float u, float v) {
            const ProfilePoint& p = profile[static_cast<std::size_t>(std::lround(v * static_cast<float>(rows)))];
            // The radius is measured from the axis, perpendicular to it, along the Around
            // direction.
            return start + axis * p.along + Around(u, front, side) * p.radius;
        },
        surface);
}

void AddLimb(MeshBuilder& mesh, const D3DXVECTOR3& a, const D3DXVECTOR3& b, float radiusA, float radiusB,
             const Detail& detail, const Surface& surface)
{
    const float length = Length(b - a);
    // Each rounded end is a quarter circle; the straight middle joins them.
    // One ring per end makes a blunt point, fine for ends hidden in a joint.
    const int capRings = std::max(1, detail.along / 2);
    std::vector<ProfilePoint> profile;
    // At i = 0 the point is (-radiusA, 0), the pole behind a; at i = capRings it is (0, radiusA),
    // where the straight part starts.
    for (int i = 0; i <= capRings; ++i) {
        const float angle = 0.5f * pi * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({radiusA * (1 - std::cos(angle)) - radiusA, radiusA * std::sin(angle)});
    }
    // Runs backwards from (length, radiusB) to the pole at (length + radiusB, 0), so the profile
    // goes from pole to pole. With along = 6 this gives capRings 3, 8 points and 7 rows.
    for (int i = capRings; i >= 0; --i) {
        const float angle = 0.5f * pi * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({length + radiusB * std::cos(angle), radiusB * std::sin(angle)});
    }
    AddLathe(mesh, a, b, profile, detail.around, surface);
}

void AddCone(MeshBuilder& mesh, const D3DXVECTOR3& base, const D3DXVECTOR3& tip, float radius, const Detail& detail,
             const Surface& surface)
{
    const float length = Length(tip - base);
    // These three points form the shallow base dome, from a pole at -0.3 radius out to the full
    // radius at 0.
    std::vector<ProfilePoint> profile{{-0.3f * radius, 0}, {-0.2f * radius, radius * 0.75f}, {0, radius}};
    const int rings = std::max(1, detail.along);
    for (int i = 1; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        // The last ring, t = 1, has radius 0 and is the tip.
        profile.push_back({length * t, radius * (1 - t)});
    }
    AddLathe(mesh, base, tip, profile, detail.around, surface);
}

void AddLoft(MeshBuilder& mesh, const std::vector<Section>& sections, int around, const Surface& surface,
             const D3DXMATRIX* turn)
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    const D3DXMATRIX& m = turn ? *turn : identity;
    // Poles at both ends close the body.
    std::vector<Section> rings;
    // The poles take halfWidth and halfDepth 0 and the default squareness 0.
    rings.push_back({sections.front().centre, 0, 0});
    rings.insert(rings.end(), sections.begin(), sections.end());
    rings.push_back({sections.back().centre, 0, 0});
    // The two poles add two rows, so n sections give n + 1 rows.
    const int rows = static_cast<int>(rings.size()) - 1;
    mesh.AddGrid(
        around, rows,
        [&](float u, float v) {
            const Section& s = rings[static_cast<std::size_t>(std::lround(v * static_cast<float>(rows)))];
            const D3DXVECTOR3 dir = Around(u, {0, 0, -1}, {1, 0, 0});
            const D3DXVECTOR3 local = s.centre + D3DXVECTOR3(s.halfWidth * Superellipse(dir.x, s.squareness), 0,
                                                             s.halfDepth * Superellipse(dir.z, s.squareness));
            // Unlike the ellipsoid, the whole point goes through TransformPoint, so the matrix's
            // translation moves the section centres too.
            return TransformPoint(local, m);
        },
        surface);
}

void AddTorus(MeshBuilder& mesh, const D3DXVECTOR3& centre, float radiusX, float radiusZ, float tube,
              const Detail& detail, const Surface& surface, const D3DXMATRIX* turn)
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    const D3DXMATRIX& m = turn ? *turn : identity;
    // The outer side of a ring has more area than the side facing its
    // hole, so the grid's winding test still finds the outside.
    mesh.AddGrid(
        detail.around, detail.along,
        [&](float u, float v) {
            const D3DXVECTOR3 dir = Around(u, {0, 0, -1}, {1, 0, 0});
            const float tubeAngle = 2 * pi * v;
            // v = 0 puts the point on the outermost rim; v = 0.25 puts it on top, at +tube in y.
            const float reach = std::cos(tubeAngle) * tube;
            const D3DXVECTOR3 local(dir.x * (radiusX + reach), std::sin(tubeAngle) * tube, dir.z * (radiusZ + reach));
            return centre + TransformDirection(local, m);
        },
        surface);
}
