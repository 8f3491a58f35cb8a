#pragma once
// The shapes the props are made of beyond the shared primitives: caps and
// facets, bands through rings of points, slabs cut from an outline and
// bent tubes. Each adds its triangles to a builder of the shared geometry
// code, facing outwards.
#include "tools/databuilder/models/geometry/MeshBuilder.h"

#include <vector>

// A fan from a closed outline to `middle`. The middle must stand a little
// off the outline's plane on the outside (a flat fan has no outside); a
// bulge of a few hundredths of the size looks flat and lights as one face.
// Across (s) the surface runs around the outline, down (t) to the middle.
void AddFan(MeshBuilder& mesh, const std::vector<D3DXVECTOR3>& outline, const D3DXVECTOR3& middle,
            const Surface& surface);

// A flat facet through `corners` (in order around it), facing away from
// `inside`, a point within the solid it bounds.
void AddFacet(MeshBuilder& mesh, const std::vector<D3DXVECTOR3>& corners, const D3DXVECTOR3& inside,
              const Surface& surface);

// A band through closed rings of equal length, first to last: smooth
// across the rings, which must enclose a volume (a tube or a bowl).
void AddBand(MeshBuilder& mesh, const std::vector<std::vector<D3DXVECTOR3>>& rings, const Surface& surface);

// An outline in the x-y plane (star-shaped about `middle`, counted either
// way round) made a slab `depth` thick about z = 0, its edges rounded over
// `bevel` (0 for square edges). The faces bulge by `bulge`.
struct SlabLook {
    Surface face, edge;
    float bevel = 0, bulge = 0.3f;
};
void AddSlab(MeshBuilder& mesh, const std::vector<D3DXVECTOR3>& outline, const D3DXVECTOR3& middle, float depth,
             const SlabLook& look, const D3DXMATRIX* place = nullptr);

// A tube through `centres` with a radius per centre (0 closes an end),
// `around` sides.
void AddTube(MeshBuilder& mesh, const std::vector<D3DXVECTOR3>& centres, const std::vector<float>& radii, int around,
             const Surface& surface);

// The points of a quadratic curve from `from` over `bend` to `to`.
std::vector<D3DXVECTOR3> Curve(const D3DXVECTOR3& from, const D3DXVECTOR3& bend, const D3DXVECTOR3& to, int steps);
