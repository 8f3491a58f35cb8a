// The binary mesh format of the object archive: one frame record holding its
// children, little-endian, no header. Values are taken as stored.
#include "platform/Files.h"
#include "resources/FolderFile.h"
#include "resources/Material.h"
#include "scene/ByteReader.h"
#include "scene/Mesh.h"
#include "scene/MeshMaterials.h"

#include <cstring>

namespace {

// Nine 4-byte fields, the size of MeshVertex.
constexpr std::size_t vertexBytes = 36;
constexpr std::size_t triangleBytes = 6;
// One position key (4 + 12), one rotation key (4 + 16) and one scale key (4 + 12): 16 + 20 + 16 =
// 52.
constexpr std::size_t keyGroupBytes = 52;
// Name length, matrix and four counts: the least a child record can take.
constexpr std::size_t smallestFrameBytes = 4 + 64 + 4 * 4;

MeshVertex ReadVertex(ByteReader& reader)
{
    MeshVertex vertex;
    reader.ReadFloat(vertex.x);
    reader.ReadFloat(vertex.y);
    reader.ReadFloat(vertex.z);
    reader.ReadFloat(vertex.nx);
    reader.ReadFloat(vertex.ny);
    reader.ReadFloat(vertex.nz);
    reader.ReadU32(vertex.diffuse);
    reader.ReadFloat(vertex.u);
    reader.ReadFloat(vertex.v);
    return vertex;
}

void ReadName(ByteReader& reader, CMesh& frame)
{
    std::int32_t length = 0;
    reader.ReadI32(length);
    // Checked before reading into the fixed buffer; a bad length fails the reader and leaves the
    // name empty.
    if (length < 0 || length > static_cast<std::int32_t>(MESH_NAME_LENGTH)) {
        reader.Fail();
        return;
    }
    char bytes[MESH_NAME_LENGTH];
    reader.ReadBytes(bytes, static_cast<std::size_t>(length));
    // The name is a C string in the game: it ends at a zero byte.
    frame.name.assign(bytes, strnlen(bytes, static_cast<std::size_t>(length)));
}

void ReadTriangles(ByteReader& reader, CMesh& frame)
{
    // ReadCount caps the count at the bytes left divided by six, so the resize never exceeds what
    // the file holds.
    const std::int32_t faceCount = reader.ReadCount(triangleBytes);
    frame.indices.resize(static_cast<std::size_t>(faceCount) * 3);
    bool inRange = true;
    for (std::uint16_t& index : frame.indices) {
        reader.ReadU16(index);
        // Vertices are read before triangles, so this check sees the full vertex list.
        inRange = inRange && index < frame.vertices.size();
    }
    // An index past the vertices would make the device and the hit test read
    // beyond the buffer: such a frame keeps its vertices but no triangles.
    if (!inRange)
        frame.indices.clear();
    // Derived from the indices, so a frame whose triangles were dropped gets zero faces.
    frame.faceCount = static_cast<int>(frame.indices.size() / 3);
}

void ReadKeys(ByteReader& reader, CMesh& frame)
{
    // Each record carries one key of each kind, so the three lists always grow together.
    const std::int32_t keyCount = reader.ReadCount(keyGroupBytes);
    for (std::int32_t i = 0; i < keyCount; ++i) {
        PositionKey position;
        reader.ReadI32(position.time);
        reader.ReadFloat(position.x);
        reader.ReadFloat(position.y);
        reader.ReadFloat(position.z);
        RotationKey rotation;
        reader.ReadI32(rotation.time);
        reader.ReadFloat(rotation.ax);
        reader.ReadFloat(rotation.ay);
        reader.ReadFloat(rotation.az);
        reader.ReadFloat(rotation.angle);
        ScaleKey scale;
        reader.ReadI32(scale.time);
        reader.ReadFloat(scale.sx);
        reader.ReadFloat(scale.sy);
        reader.ReadFloat(scale.sz);
        frame.positionKeys.push_back(position);
        frame.rotationKeys.push_back(rotation);
        frame.scaleKeys.push_back(scale);
    }
    frame.keyCount = keyCount;
}

void ReadMaterial(ByteReader& reader, CMesh& frame)
{
    // The material is appended even when its colours cannot be read; it then keeps its defaults.
    CGMaterial* material = AddMeshMaterial();
    std::uint32_t ambient, diffuse, specular;
    // If any of the three reads fails, none of the colours is stored.
    if (reader.ReadU32(ambient) && reader.ReadU32(diffuse) && reader.ReadU32(specular)) {
        material->ambient = ambient;
        material->diffuse = diffuse;
        material->specular = specular;
    }
    frame.material = material;
}

void ReadFrame(ByteReader& reader, CMesh& frame, int depth)
{
    frame.flags = MESH_BINARY_FLAGS;
    ReadName(reader, frame);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            reader.ReadFloat(frame.matrix.m[row][column]);

    const std::int32_t vertexCount = reader.ReadCount(vertexBytes);
    frame.vertices.reserve(static_cast<std::size_t>(vertexCount));
    for (std::int32_t i = 0; i < vertexCount; ++i)
        frame.vertices.push_back(ReadVertex(reader));
    frame.vertexCount = vertexCount;
    ReadTriangles(reader, frame);
    ReadKeys(reader, frame);
    // Only the root's record holds a material, so a child's record is read without one.
    if (!frame.parent)
        ReadMaterial(reader, frame);

    // With 840 bytes left at most 10 children can be announced (84 bytes each); beyond the depth
    // limit the count is read and the children are ignored.
    const std::int32_t childCount = reader.ReadCount(smallestFrameBytes);
    if (depth >= MESH_MAX_DEPTH)
        return;
    // Reading stops at the first failure rather than adding empty children.
    for (std::int32_t i = 0; i < childCount && !reader.Failed(); ++i)
        ReadFrame(reader, *frame.AddChild(std::make_unique<CMesh>()), depth + 1);
}

} // namespace

void CMesh::LoadBinaryBytes(const std::uint8_t* data, std::size_t size)
{
    ByteReader reader(data, size);
    // Depth starts at 0; a frame that already has a parent reads no material.
    ReadFrame(reader, *this, 0);
}

bool CMesh::LoadBinary(std::string_view path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    // True even for malformed contents, which only leave a partly filled tree.
    LoadBinaryBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

bool CMesh::LoadBinaryFromArchive(CGFolderFile& archive, std::string_view entryName)
{
    CGFile* file = archive.GetFile(entryName);
    if (!file)
        return false;
    file->Seek(0);
    LoadBinaryBytes(file->data.get(), static_cast<std::size_t>(file->size));
    // A lazy archive drops the entry's bytes once the tree has been read.
    if (archive.keepData == 0)
        file->ReleaseData();
    return true;
}
