#pragma once
// Triangles of one model node being built from shaped surfaces. Every surface
// is a parametric grid: its triangles face outwards (the side the renderer
// keeps), its normals are smooth across the grid's seams and poles, and its
// texture coordinates cover the atlas area it was given.
#include "platform/graphics/D3DXMath.h"
#include "scene/MeshTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

class CMesh;

// An area of a skin atlas, 0..1 from the top-left corner.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// How a surface is dressed: the atlas area its (u, v) grid spreads over and
// a colour the vertices carry (white leaves the texture as drawn).
struct Surface {
    UvRect uv;
    std::uint32_t colour = 0xFFFFFFFF;
};

// A point of a surface for u, v in 0..1: u runs around (or across), v along.
using SurfacePoint = std::function<D3DXVECTOR3(float u, float v)>;

class MeshBuilder {
public:
    // A grid of (columns + 1) x (rows + 1) points. Its triangles are turned
    // to face away from the grid's centre, so closed shapes need no care
    // about the direction their parameters run.
    void AddGrid(int columns, int rows, const SurfacePoint& point, const Surface& surface);
    // Another builder's triangles moved by `transform` (normals turned with it).
    void Append(const MeshBuilder& other, const D3DXMATRIX& transform);

    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& Indices() const { return indices_; }

    // The triangles as a frame's vertex and index lists.
    void WriteTo(CMesh& frame) const;

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

// Small vector helpers the shapes share.
D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b);
D3DXVECTOR3 Normalized(const D3DXVECTOR3& v);
float Length(const D3DXVECTOR3& v);
// Rotation and scale only, no translation.
D3DXVECTOR3 TransformDirection(const D3DXVECTOR3& v, const D3DXMATRIX& m);
// The point (x, y, z, 1) through an affine matrix.
D3DXVECTOR3 TransformPoint(const D3DXVECTOR3& v, const D3DXMATRIX& m);
