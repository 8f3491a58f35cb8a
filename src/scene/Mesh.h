#pragma once
// CMesh: one mesh file as loaded, before it becomes device buffers. A tree of
// named frames, each with a transform, an optional triangle list, optional
// animation keys and (for the root) a material. Three readers fill it: the
// binary format shipped in the object archive, the text mesh format and a
// subset of the text X format. The text readers exchange y and z of every
// position, normal, pivot, matrix and key as they read.
#include "platform/graphics/D3DXMath.h"
#include "scene/MeshTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CGFolderFile;
class CGTexture;
class CGMaterial;

// `flags` bits.
constexpr int MESH_DRAWN = 1; // the frame's triangles are drawn
constexpr int MESH_CASTS_SHADOW = 2;
constexpr int MESH_BINARY_FLAGS = 9; // what binary and X frames always carry

// Names are cut to this many bytes, as the game's fixed name fields hold.
constexpr std::size_t MESH_NAME_LENGTH = 255;

class CMesh {
public:
    CMesh();
    CMesh(const CMesh&) = delete;
    CMesh& operator=(const CMesh&) = delete;
    virtual ~CMesh();

    // The binary reader over a disk file; false only when it cannot be opened.
    bool LoadBinary(std::string_view path);
    // The binary reader over an archive entry; false only when it is missing.
    // The entry's bytes are dropped afterwards when the archive is lazy.
    bool LoadBinaryFromArchive(CGFolderFile& archive, std::string_view name);
    // The binary reader over bytes in memory (the two above end here).
    void LoadBinaryBytes(const std::uint8_t* data, std::size_t size);
    // The text mesh reader; false when the file cannot be opened or its
    // Globals and Materials header does not match.
    bool LoadText(std::string_view path);
    // The X reader; false when the file cannot be opened or a required line
    // is missing. What was read before a failure stays.
    bool LoadX(std::string_view path);

    // The frame of this tree with this name, depth first, this frame first,
    // ignoring case; a name starting with "XF_" means this frame itself.
    CMesh* FindFrame(std::string_view name);

    // Appends a child frame and returns it.
    CMesh* AddChild(std::unique_ptr<CMesh> child);
    // The root of the tree this frame belongs to.
    CMesh* Root();

    std::string name;
    D3DXVECTOR3 pivot;
    D3DXMATRIX matrix;
    CGTexture* texture = nullptr;   // shared through textureMap
    CGMaterial* material = nullptr; // owned by materialList
    int faceCount = 0;
    int vertexCount = 0;
    int skinned = 0;
    int flags = 0;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices; // three per triangle
    std::vector<SkinWeight> skin;       // parallel to the vertices of a skinned root
    std::vector<PositionKey> positionKeys;
    std::vector<RotationKey> rotationKeys;
    std::vector<ScaleKey> scaleKeys;
    int keyCount = 0;
    std::vector<PointRecord> pointRecords;
    std::vector<SegmentRecord> segmentRecords;
    CMesh* parent = nullptr;
    std::vector<std::unique_ptr<CMesh>> children;
};

// Frames more than this many levels below the root are cut off by the
// readers: no game model comes close, and a hostile file must not exhaust
// the stack.
constexpr int MESH_MAX_DEPTH = 128;
