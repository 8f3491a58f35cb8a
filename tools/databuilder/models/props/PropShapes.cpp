/*
 * Builds the prop shapes on MeshBuilder::AddGrid. AddFan and AddBand map each grid point (u, v)
 * back onto given points, and AddFacet, AddSlab and AddTube first work out a raised middle or a
 * set of rings and then hand them to those two. Around turns u into an index on a closed ring, so
 * the grid's last column meets its first. Centroid, Inset and AtDepth prepare the points these
 * shapes pass on.
 */
#include "tools/databuilder/models/props/PropShapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds u to the nearest of count points, and the modulo folds u = 1 back onto index 0 so the
// ring closes: with count 4, u = 0.75 gives 3 and u = 1 gives 0.
std::size_t Around(float u, std::size_t count)
{
    return static_cast<std::size_t>(std::lround(u * static_cast<float>(count))) % count;
}

D3DXVECTOR3 Lerp(const D3DXVECTOR3& a, const D3DXVECTOR3& b, float t) { return a + (b - a) * t; }

D3DXVECTOR3 Centroid(const std::vector<D3DXVECTOR3>& points)
{
    D3DXVECTOR3 sum(0, 0, 0);
    for (const D3DXVECTOR3& p : points)
        sum += p;
    return sum * (1.0f / static_cast<float>(points.size()));
}

// The outline moved towards `middle` by `amount` units.
std::vector<D3DXVECTOR3> Inset(const std::vector<D3DXVECTOR3>& outline, const D3DXVECTOR3& middle, float amount)
{
    std::vector<D3DXVECTOR3> inset;
    for (const D3DXVECTOR3& p : outline) {
        const float distance = Length(p - middle);
        // Each point slides along its line to the middle by amount units, but never more than 90%
        // of the way, so a wide bevel cannot push a point past the middle; a point on the middle
        // stays put. Example: distance 10 and amount 2 give a lerp of 0.2.
        inset.push_back(Lerp(p, middle, distance > 0 ? std::min(0.9f, amount / distance) : 0));
    }
    return inset;
}

// Keeps each point's x and y, sets its z to the given depth and carries it through place, giving
// one ring of a slab.
std::vector<D3DXVECTOR3> AtDepth(const std::vector<D3DXVECTOR3>& outline, float z, const D3DXMATRIX& place)
{
    std::vector<D3DXVECTOR3> ring;
    for (const D3DXVECTOR3& p : outline)
        ring.push_back(TransformPoint({p.x, p.y, z}, place));
    return ring;
}

} // namespace

void AddFan(MeshBuilder& mesh, const std::vector<D3DXVECTOR3>& outline, const D3DXVECTOR3& middle,
            const Surface& surface)
{
    const int count = static_cast<int>(outline.size());
    // One row of count columns: each grid point lerps from its outline corner at v = 0 to the
    // middle at v = 1.
    mesh.AddGrid(
        count, 1, [&](float u, float v) { return Lerp(outline[Around(u, outline.size())], middle, v); }, surface);
}

void AddFacet(MeshBuilder& mesh, const std::vector<D3DXVECTOR3>& corners, const D3DXVECTOR3& inside,
              const Surface& surface)
{
    const D3DXVECTOR3 centre = Centroid(corners);
    // The normal comes from the first three corners, so they must not lie on one line; it is
    // flipped when it points back towards inside.
    D3DXVECTOR3 normal = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    const D3DXVECTOR3 out = centre - inside;
    if (normal.x * out.x + normal.y * out.y + normal.z * out.z < 0)
        normal = normal * -1.0f;
    // The middle is raised by 2% of the farthest corner's distance from the centre, the small
    // bulge AddFan needs to have an outside.
    float size = 0;
    for (const D3DXVECTOR3& c : corners)
        size = std::max(size, Length(c - centre));
    AddFan(mesh, corners, centre + normal * (size * 0.02f), surface);
}

void AddBand(MeshBuilder& mesh, const std::vector<std::vector<D3DXVECTOR3>>& rings, const Surface& surface)
{
    // Columns follow the first ring's length and rows the gaps between rings; v is rounded back to
    // a ring index, so with 4 rings v = 0, 1/3, 2/3 and 1 pick rings 0 to 3.
    const int count = static_cast<int>(rings.front().size());
    const int rows = static_cast<int>(rings.size()) - 1;
    mesh.AddGrid(
        count, rows,
        [&](float u, float v) {
            const auto& ring = rings[static_cast<std::size_t>(std::lround(v * static_cast<float>(rows)))];
            return ring[Around(u, ring.size())];
        },
        surface);
}

void AddSlab(MeshBuilder& mesh, const std::vector<D3DXVECTOR3>& outline, const D3DXVECTOR3& middle, float depth,
             const SlabLook& look, const D3DXMATRIX* place)
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    const D3DXMATRIX& m = place ? *place : identity;
    const float half = depth * 0.5f;
    // With a bevel there are four rings: the inset outline on the back face, the full outline
    // bevel in from each face, then the inset outline on the front face. Without one, two full
    // outlines at -half and +half.
    const std::vector<D3DXVECTOR3> face = look.bevel > 0 ? Inset(outline, middle, look.bevel) : outline;
    std::vector<std::vector<D3DXVECTOR3>> rings;
    rings.push_back(AtDepth(face, -half, m));
    if (look.bevel > 0)
        rings.push_back(AtDepth(outline, -half + look.bevel, m));
    if (look.bevel > 0)
        rings.push_back(AtDepth(outline, half - look.bevel, m));
    else
        rings.push_back(AtDepth(outline, half, m));
    if (look.bevel > 0)
        rings.push_back(AtDepth(face, half, m));
    AddBand(mesh, rings, look.edge);
    // Each end ring is capped by a fan to the middle, pushed bulge beyond its face so that the fan
    // has an outside.
    AddFan(mesh, rings.front(), TransformPoint({middle.x, middle.y, -half - look.bulge}, m), look.face);
    AddFan(mesh, rings.back(), TransformPoint({middle.x, middle.y, half + look.bulge}, m), look.face);
}

void AddTube(MeshBuilder& mesh, const std::vector<D3DXVECTOR3>& centres, const std::vector<float>& radii, int around,
             const Surface& surface)
{
    // Each ring lies across the direction of the tube there, its sides
    // carried along from the ring before so the tube does not twist.
    std::vector<std::vector<D3DXVECTOR3>> rings;
    // along runs from the previous centre to the next (one-sided at the two ends), and side is
    // carried over from the ring before.
    D3DXVECTOR3 side(0, 0, 0);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const D3DXVECTOR3 along = Normalized(centres[std::min(i + 1, centres.size() - 1)] - centres[i > 0 ? i - 1 : 0]);
        if (i == 0) {
            // Any direction across the tube will do for the first ring; the guess avoids y when
            // the tube runs nearly vertical, where the cross product would be close to zero.
            const D3DXVECTOR3 guess = std::fabs(along.y) > 0.9f ? D3DXVECTOR3(1, 0, 0) : D3DXVECTOR3(0, 1, 0);
            side = Normalized(Cross(along, guess));
        }
        const float dot = side.x * along.x + side.y * along.y + side.z * along.z;
        // Removing the part of side that lies along the tube keeps it in the ring's plane while
        // turning it as little as possible, which is what keeps the tube from twisting.
        side = Normalized(side - along * dot);
        const D3DXVECTOR3 up = Cross(along, side);
        std::vector<D3DXVECTOR3> ring;
        for (int k = 0; k < around; ++k) {
            const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(around);
            // A radius of 0 puts every point of the ring on its centre, closing that end.
            ring.push_back(centres[i] + (side * std::cos(angle) + up * std::sin(angle)) * radii[i]);
        }
        rings.push_back(ring);
    }
    AddBand(mesh, rings, surface);
}

std::vector<D3DXVECTOR3> Curve(const D3DXVECTOR3& from, const D3DXVECTOR3& bend, const D3DXVECTOR3& to, int steps)
{
    std::vector<D3DXVECTOR3> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Quadratic Bezier weights; the steps + 1 points start at from and end at to, and at t =
        // 0.5 the point is from/4 + bend/2 + to/4.
        points.push_back(from * ((1 - t) * (1 - t)) + bend * (2 * (1 - t) * t) + to * (t * t));
    }
    return points;
}
