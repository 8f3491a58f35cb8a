/*
 * Validation passes over a mesh tree that the writers run before writing. Most checks hand a
 * per-frame lambda to EveryFrame, which stops at the first reason it finds; the depth check
 * instead measures the tree recursively and compares that against MESH_MAX_DEPTH.
 */
#include "tools/meshwriters/MeshChecks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// True only when every value is finite; an empty list counts as finite.
bool Finite(std::initializer_list<float> values)
{
    return std::all_of(values.begin(), values.end(), [](float value) { return std::isfinite(value); });
}

// Works for any record type whose `values` member iterates as floats, as both point and segment
// records do.
template <typename Records>
bool RecordsFinite(const Records& records)
{
    for (const auto& record : records)
        for (float value : record.values)
            if (!std::isfinite(value))
                return false;
    return true;
}

bool FrameIsFinite(const CMesh& frame)
{
    for (const float* row : frame.matrix.m)
        if (!Finite({row[0], row[1], row[2], row[3]}))
            return false;
    if (!Finite({frame.pivot.x, frame.pivot.y, frame.pivot.z}))
        return false;
    for (const MeshVertex& v : frame.vertices)
        if (!Finite({v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v}))
            return false;
    for (const PositionKey& key : frame.positionKeys)
        if (!Finite({key.x, key.y, key.z}))
            return false;
    for (const RotationKey& key : frame.rotationKeys)
        if (!Finite({key.ax, key.ay, key.az, key.angle}))
            return false;
    for (const ScaleKey& key : frame.scaleKeys)
        if (!Finite({key.sx, key.sy, key.sz}))
            return false;
    for (const SkinWeight& weight : frame.skin)
        if (!Finite({weight.weight1, weight.weight2}))
            return false;
    return RecordsFinite(frame.pointRecords) && RecordsFinite(frame.segmentRecords);
}

// Counts frames on the longest path: a leaf is 1, and a root with one leaf child is 2.
int Depth(const CMesh& frame)
{
    int deepest = 0;
    for (const auto& child : frame.children)
        deepest = std::max(deepest, Depth(*child));
    return deepest + 1;
}

} // namespace

bool CheckFrameNames(const CMesh& root, std::string& error)
{
    return EveryFrame(root, error, [](const CMesh& frame) {
        // Each byte must be above space and not 0xFF. The unsigned cast lets other bytes of 0x80
        // and above through.
        bool word = !frame.name.empty() && frame.name.size() <= MESH_NAME_LENGTH;
        for (char c : frame.name)
            word = word && static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) != 0xFF;
        return word ? "" : "frame name \"" + frame.name + "\" is not one word of 1 to 255 bytes";
    });
}

bool CheckFiniteNumbers(const CMesh& root, std::string& error)
{
    return EveryFrame(root, error, [](const CMesh& frame) {
        return FrameIsFinite(frame) ? "" : "frame " + frame.name + " holds a number that is not finite";
    });
}

bool CheckTriangles(const CMesh& root, std::string& error)
{
    // The explicit return type is needed because the branches return both std::string and string
    // literals.
    return EveryFrame(root, error, [](const CMesh& frame) -> std::string {
        if (frame.indices.size() % 3 != 0)
            return "frame " + frame.name + " has an index count that is not a multiple of 3";
        for (std::uint16_t index : frame.indices)
            if (index >= frame.vertices.size())
                return "frame " + frame.name + " has an index past its vertices";
        return "";
    });
}

bool CheckTreeDepth(const CMesh& root, std::string& error)
{
    // Depth counts the root itself, so at most MESH_MAX_DEPTH levels may sit below it.
    if (Depth(root) > MESH_MAX_DEPTH + 1) {
        error = "the frame tree is deeper than the readers follow";
        return false;
    }
    return true;
}
