/*
 * Turns parametric surfaces into vertex and index lists for one model node, and merges builders
 * under a transform. AddGrid samples the surface, derives per-vertex normals from the grid's own
 * triangles, decides from the whole grid whether to flip its winding, and appends indices offset
 * past the vertices already held. Append copies another builder's lists through a matrix, and
 * WriteTo hands the lists to a CMesh frame. Indices are 16-bit, so both adding paths refuse to
 * grow past 65535 vertices.
 */
#include "tools/databuilder/models/geometry/MeshBuilder.h"

#include "scene/Mesh.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(const D3DXVECTOR3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

D3DXVECTOR3 Normalized(const D3DXVECTOR3& v)
{
    const float length = Length(v);
    // A zero vector comes back as straight up rather than dividing by zero.
    return length > 0 ? v * (1.0f / length) : D3DXVECTOR3(0, 1, 0);
}

D3DXVECTOR3 TransformPoint(const D3DXVECTOR3& v, const D3DXMATRIX& m)
{
    return TransformDirection(v, m) + D3DXVECTOR3(m.m[3][0], m.m[3][1], m.m[3][2]);
}

D3DXVECTOR3 TransformDirection(const D3DXVECTOR3& v, const D3DXMATRIX& m)
{
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0], v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

namespace {

// Positions equal to about a thousandth of a unit share one normal: the
// seam column meets the first one, a pole's points meet each other.
std::tuple<long, long, long> WeldKey(const D3DXVECTOR3& p)
{
    return {std::lround(p.x * 1000.0f), std::lround(p.y * 1000.0f), std::lround(p.z * 1000.0f)};
}

} // namespace

void MeshBuilder::AddGrid(int columns, int rows, const SurfacePoint& point, const Surface& surface)
{
    const std::size_t first = vertices_.size();
    const std::size_t width = static_cast<std::size_t>(columns) + 1;
    // Checked before anything is added, so a grid that throws leaves the builder as it was.
    if (first + width * static_cast<std::size_t>(rows + 1) > 65535)
        throw std::length_error("a model node holds at most 65535 vertices");

    std::vector<D3DXVECTOR3> points;
    D3DXVECTOR3 centre;
    // u = i / columns and v = j / rows; columns 10 and rows 4 give 11 x 5 = 55 points and 80
    // triangles.
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(columns);
            const float v = static_cast<float>(j) / static_cast<float>(rows);
            points.push_back(point(u, v));
            centre += points.back();
        }
    centre = centre * (1.0f / static_cast<float>(points.size()));

    std::vector<std::uint16_t> grid;
    const auto at = [&](int i, int j) { return static_cast<std::size_t>(j) * width + static_cast<std::size_t>(i); };
    // Each quad becomes two triangles, corners counted from the grid's own first point; first is
    // added only when the indices are written.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            for (std::size_t corner :
                 {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)})
                grid.push_back(static_cast<std::uint16_t>(corner));

    // Which way the parameters run decides the winding: the side of most of
    // the area is the outside.
    float outward = 0;
    std::vector<D3DXVECTOR3> normals(points.size());
    for (std::size_t t = 0; t + 2 < grid.size(); t += 3) {
        const D3DXVECTOR3 &a = points[grid[t]], &b = points[grid[t + 1]], &c = points[grid[t + 2]];
        // The unnormalised cross product is twice the triangle's area, so both the outward sum and
        // the vertex normals weigh large triangles more.
        const D3DXVECTOR3 face = Cross(b - a, c - a);
        const D3DXVECTOR3 middle = (a + b + c) * (1.0f / 3.0f) - centre;
        outward += face.x * middle.x + face.y * middle.y + face.z * middle.z;
        for (std::size_t k = 0; k < 3; ++k)
            normals[grid[t + k]] += face;
    }
    const bool flip = outward < 0;

    // Normals are shared only within this one grid: points equal after WeldKey pool their sums,
    // while each keeps its own vertex for its own texture coordinates.
    std::map<std::tuple<long, long, long>, D3DXVECTOR3> welded;
    for (std::size_t k = 0; k < points.size(); ++k)
        welded[WeldKey(points[k])] += normals[k];

    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            const D3DXVECTOR3& p = points[at(i, j)];
            D3DXVECTOR3 n = Normalized(welded[WeldKey(p)]);
            if (flip)
                n = n * -1.0f;
            MeshVertex vertex;
            vertex.x = p.x, vertex.y = p.y, vertex.z = p.z;
            vertex.nx = n.x, vertex.ny = n.y, vertex.nz = n.z;
            vertex.diffuse = surface.colour;
            // u runs from u0 at column 0 to u1 at the last column, v likewise over rows, so the
            // seam column gets u1 while the first column gets u0.
            vertex.u = surface.uv.u0 +
                       (surface.uv.u1 - surface.uv.u0) * static_cast<float>(i) / static_cast<float>(columns);
            vertex.v = surface.uv.v0 +
                       (surface.uv.v1 - surface.uv.v0) * static_cast<float>(j) / static_cast<float>(rows);
            vertices_.push_back(vertex);
        }

    for (std::size_t t = 0; t + 2 < grid.size(); t += 3) {
        // The check below skips triangles whose angle at a has a sine of at most 1e-4, and any
        // with a zero-length edge at a, where both sides are 0.
        const D3DXVECTOR3 &a = points[grid[t]], &b = points[grid[t + 1]], &c = points[grid[t + 2]];
        // Triangles squeezed to a line at a pole or tip draw nothing.
        if (Length(Cross(b - a, c - a)) <= 1e-4f * Length(b - a) * Length(c - a))
            continue;
        const std::uint16_t base = static_cast<std::uint16_t>(first);
        indices_.push_back(static_cast<std::uint16_t>(base + grid[t]));
        // Flipping swaps the second and third corners, reversing the winding without moving any
        // vertex.
        indices_.push_back(static_cast<std::uint16_t>(base + grid[flip ? t + 2 : t + 1]));
        indices_.push_back(static_cast<std::uint16_t>(base + grid[flip ? t + 1 : t + 2]));
    }
}

void MeshBuilder::Append(const MeshBuilder& other, const D3DXMATRIX& transform)
{
    const std::size_t first = vertices_.size();
    if (first + other.vertices_.size() > 65535)
        throw std::length_error("a model node holds at most 65535 vertices");
    // Normals go through the inverse transpose, so that stretching keeps
    // them upright on the surface.
    D3DXMATRIX inverse;
    float determinant = 0;
    // Only the upper 3 x 3 of the inverse is read below; the determinant's sign tells whether the
    // transform mirrors.
    D3DXMatrixInverse(&inverse, &determinant, &transform);
    for (MeshVertex vertex : other.vertices_) {
        const D3DXVECTOR3 p = TransformPoint({vertex.x, vertex.y, vertex.z}, transform);
        const float normal[3] = {vertex.nx, vertex.ny, vertex.nz};
        float turned[3] = {};
        // turned[j] sums normal[i] times inverse[j][i]: the row vector times the inverse's
        // transpose.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                turned[j] += normal[i] * inverse.m[j][i];
        const D3DXVECTOR3 n = Normalized({turned[0], turned[1], turned[2]});
        vertex.x = p.x, vertex.y = p.y, vertex.z = p.z;
        vertex.nx = n.x, vertex.ny = n.y, vertex.nz = n.z;
        vertices_.push_back(vertex);
    }
    // A mirroring transform turns the triangles inside out: wind them back.
    const bool mirrored = determinant < 0;
    for (std::size_t t = 0; t + 2 < other.indices_.size(); t += 3)
        for (std::size_t k :
             {std::size_t{0}, mirrored ? std::size_t{2} : std::size_t{1}, mirrored ? std::size_t{1} : std::size_t{2}})
            indices_.push_back(static_cast<std::uint16_t>(first + other.indices_[t + k]));
}

void MeshBuilder::WriteTo(CMesh& frame) const
{
    frame.vertices = vertices_;
    frame.indices = indices_;
    frame.vertexCount = static_cast<int>(vertices_.size());
    frame.faceCount = TriangleCount();
}
