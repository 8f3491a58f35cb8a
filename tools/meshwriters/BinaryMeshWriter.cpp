/*
 * Encodes a mesh tree into the binary archive format as little-endian bytes. EncodeBinaryMesh
 * first runs the name, triangle and depth checks, then EncodeFrame writes each frame depth first:
 * its name, matrix, vertices, triangle indices, animation key groups, the material for the root
 * only, and finally its child count followed by the children themselves.
 */
#include "platform/LittleEndian.h"
#include "resources/Material.h"
#include "tools/meshwriters/MeshChecks.h"
#include "tools/meshwriters/MeshWriters.h"

namespace {

// Low byte first, matching the little-endian order of the other fields.
void AppendU16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

bool CheckBinaryNames(const CMesh& root, std::string& error)
{
    return EveryFrame(root, error, [](const CMesh& frame) {
        // Names are written with a length prefix, so the limit is MESH_NAME_LENGTH bytes and no
        // NUL inside.
        const bool fits = frame.name.size() <= MESH_NAME_LENGTH && frame.name.find('\0') == std::string::npos;
        return fits ? "" : "frame name \"" + frame.name + "\" is longer than 255 bytes or holds a NUL byte";
    });
}

void EncodeFrame(const CMesh& frame, bool root, std::string& out)
{
    // An int32 length followed by the name's raw bytes, with no terminator.
    AppendLittleEndian(out, static_cast<std::int32_t>(frame.name.size()));
    out += frame.name;
    // The 4 × 4 matrix is written row by row, 16 floats in all.
    for (const float* row : frame.matrix.m)
        for (int column = 0; column < 4; ++column)
            AppendLittleEndian(out, row[column]);

    AppendLittleEndian(out, static_cast<std::int32_t>(frame.vertices.size()));
    for (const MeshVertex& v : frame.vertices) {
        // Each vertex is written in the order position, normal, diffuse colour, u, v.
        for (float value : {v.x, v.y, v.z, v.nx, v.ny, v.nz})
            AppendLittleEndian(out, value);
        AppendLittleEndian(out, v.diffuse);
        AppendLittleEndian(out, v.u);
        AppendLittleEndian(out, v.v);
    }
    // The count is of triangles, not indices; CheckTriangles has already ensured that the index
    // count is a multiple of 3.
    AppendLittleEndian(out, static_cast<std::int32_t>(frame.indices.size() / 3));
    for (std::uint16_t index : frame.indices)
        AppendU16(out, index);

    // Every key group holds all three keys; a missing one is written as the
    // key that changes nothing.
    const int keyCount = frame.keyCount > 0 ? frame.keyCount : 0;
    AppendLittleEndian(out, static_cast<std::int32_t>(keyCount));
    for (int i = 0; i < keyCount; ++i) {
        // Returns key i, or the given default when the list is shorter. With keyCount 3 and one
        // scale key, groups 1 and 2 get ScaleKey{}.
        const auto at = [i](const auto& keys, auto fallback) {
            return i < static_cast<int>(keys.size()) ? keys[i] : fallback;
        };
        const PositionKey position = at(frame.positionKeys, PositionKey{});
        const RotationKey rotation = at(frame.rotationKeys, RotationKey{});
        const ScaleKey scale = at(frame.scaleKeys, ScaleKey{});
        AppendLittleEndian(out, position.time);
        for (float value : {position.x, position.y, position.z})
            AppendLittleEndian(out, value);
        AppendLittleEndian(out, rotation.time);
        for (float value : {rotation.ax, rotation.ay, rotation.az, rotation.angle})
            AppendLittleEndian(out, value);
        AppendLittleEndian(out, scale.time);
        for (float value : {scale.sx, scale.sy, scale.sz})
            AppendLittleEndian(out, value);
    }
    if (root) {
        // A default-constructed material stands in when the root has none; child frames carry no
        // material at all.
        const CGMaterial grey;
        const CGMaterial& material = frame.material ? *frame.material : grey;
        AppendLittleEndian(out, material.ambient);
        AppendLittleEndian(out, material.diffuse);
        AppendLittleEndian(out, material.specular);
    }
    // The count comes before the children, so a reader can recurse the same way; CheckTreeDepth
    // bounds the recursion.
    AppendLittleEndian(out, static_cast<std::int32_t>(frame.children.size()));
    for (const auto& child : frame.children)
        EncodeFrame(*child, false, out);
}

} // namespace

bool EncodeBinaryMesh(const CMesh& root, std::string& bytes, std::string& error)
{
    // All checks run before `bytes` is cleared, so a refused mesh leaves it untouched.
    if (!CheckBinaryNames(root, error) || !CheckTriangles(root, error) || !CheckTreeDepth(root, error))
        return false;
    bytes.clear();
    EncodeFrame(root, true, bytes);
    return true;
}
