#pragma once
// The records a mesh is made of: the 36-byte vertex the device buffers hold,
// the per-frame animation keys and the bone weights of skinned text meshes.
#include <cstdint>
#include <string>

class CMesh;

// Position, normal, diffuse colour, one texture coordinate set (format 0x152).
struct MeshVertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    std::uint32_t diffuse = 0; // 0xAARRGGBB
    float u = 0, v = 0;

    // Field by field, so -0 equals 0 and a NaN equals nothing.
    bool operator==(const MeshVertex&) const = default;
};
static_assert(sizeof(MeshVertex) == 36, "the device buffers hold 36-byte vertices");

// Key i describes animation frame i; `time` is kept but never used.
struct PositionKey {
    std::int32_t time = 0;
    float x = 0, y = 0, z = 0;
    bool operator==(const PositionKey&) const = default;
};

struct RotationKey {
    std::int32_t time = 0;
    float ax = 0, ay = 0, az = 0; // axis, not necessarily unit length
    float angle = 0;              // radians
    bool operator==(const RotationKey&) const = default;
};

struct ScaleKey {
    std::int32_t time = 0;
    float sx = 1, sy = 1, sz = 1;
    bool operator==(const ScaleKey&) const = default;
};

// Up to two bones per vertex of a skinned root; the bone frames are found by
// name once the whole tree has been read.
struct SkinWeight {
    std::string bone1Name; // at most 63 characters
    CMesh* bone1 = nullptr;
    float weight1 = 0;
    std::string bone2Name; // empty when the vertex has one bone
    CMesh* bone2 = nullptr;
    float weight2 = 0;
};

// The two record lists of text meshes; kept with the frame, never applied.
struct PointRecord {
    float values[8] = {};
    bool operator==(const PointRecord&) const = default;
};

struct SegmentRecord {
    float values[12] = {}; // the first six are two points
    bool operator==(const SegmentRecord&) const = default;
};
