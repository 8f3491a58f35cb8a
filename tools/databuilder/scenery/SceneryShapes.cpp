/*
 * Reworks built meshes for the scenery and shapes noise for rough outlines. TurnInsideOut reverses
 * the winding and normals of every triangle. FaceTowards sums the face normals against a direction
 * and calls TurnInsideOut when the sum is negative. NormalsUp flattens the lighting, and Rough
 * maps noise from 0..1 to -1..1.
 */
#include "tools/databuilder/scenery/SceneryShapes.h"

#include "scene/Mesh.h"
#include "tools/databuilder/draw/Noise.h"

#include <utility>

void TurnInsideOut(CMesh& frame)
{
    // Swapping the last two corners reverses each triangle's winding. A trailing incomplete triple
    // is left as it is.
    for (std::size_t t = 0; t + 2 < frame.indices.size(); t += 3)
        std::swap(frame.indices[t + 1], frame.indices[t + 2]);
    for (MeshVertex& v : frame.vertices) {
        v.nx = -v.nx;
        v.ny = -v.ny;
        v.nz = -v.nz;
    }
}

void FaceTowards(CMesh& frame, const D3DXVECTOR3& direction)
{
    float facing = 0;
    for (std::size_t t = 0; t + 2 < frame.indices.size(); t += 3) {
        const auto at = [&](std::size_t k) {
            const MeshVertex& v = frame.vertices[frame.indices[t + k]];
            return D3DXVECTOR3(v.x, v.y, v.z);
        };
        // The cross product's length is twice the triangle's area, so larger faces weigh more in
        // the sum. A sum of exactly zero leaves the frame unchanged.
        const D3DXVECTOR3 face = Cross(at(1) - at(0), at(2) - at(0));
        facing += face.x * direction.x + face.y * direction.y + face.z * direction.z;
    }
    // The device keeps clockwise triangles: their cross product, in this
    // left-handed space, points at the viewer.
    if (facing < 0)
        TurnInsideOut(frame);
}

void NormalsUp(CMesh& frame)
{
    for (MeshVertex& v : frame.vertices) {
        v.nx = 0;
        v.ny = 1;
        v.nz = 0;
    }
}

float Rough(float u, float v, int lumps, int octaves, std::uint32_t seed)
{
    // Passing `lumps` as the period matches the u scale, so the noise repeats once as u runs 0..1.
    // Multiplying by 2 and subtracting 1 turns 0.25 into -0.5.
    return FractalNoise(u * static_cast<float>(lumps), v * static_cast<float>(lumps), octaves, seed, lumps) * 2 - 1;
}
