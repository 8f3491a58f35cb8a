// The subset of the text X format the game's exporter writes: nested frames,
// each with its matrix, one mesh with normals, texture coordinates, vertex
// colours and a material without texture, then one animation set whose
// animations each hold rotation, scale and position keys for a named frame.
#include "platform/graphics/D3DXMath.h"
#include "resources/Material.h"
#include "resources/TextCase.h"
#include "scene/Mesh.h"
#include "scene/MeshMaterials.h"
#include "scene/TextLines.h"
#include "scene/VertexLookup.h"
#include "scene/YzExchange.h"

#include <cstdio>
#include <limits>

namespace {

// Parses the X-format subset into a CMesh tree. LoadX finds the first "Frame XF_" line and names
// the root after the file. ReadFrame then reads each frame's matrix, mesh, normals, texture
// coordinates, colours and material in a fixed order before it recurses into child frames, and
// ReadAnimationSet attaches key lists to frames found by name. Each block is located by skipping
// forward to its exact header line, and any parse failure returns false up the chain. Duplicate
// vertices are merged once a frame's lists are complete.
constexpr int indexLimit = std::numeric_limits<std::uint16_t>::max() + 1;

// The first word after a keyword, e.g. the frame name of "Frame Body {".
std::string WordAfter(const std::string& line, std::size_t keywordLength)
{
    // %s takes the word up to the first blank, e.g. "Frame Body {" gives "Body".
    char word[MESH_NAME_LENGTH + 1] = "";
    if (line.size() > keywordLength)
        std::sscanf(line.c_str() + keywordLength, "%255s", word);
    return word;
}

std::string FileNameOf(std::string_view path)
{
    // Both slash kinds count, e.g. "data\models/crate.x" gives "crate.x".
    const std::size_t slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Alpha goes in the top byte, above the packed RGB.
std::uint32_t ArgbOf(float a, float r, float g, float b) { return ChannelByte(a) << 24 | PackRgb(r, g, b); }

RotationKey RotationFromQuaternion(std::int32_t time, float w, float x, float y, float z)
{
    // The file's w, x, y, z become a quaternion with y and z exchanged, w last as D3DXQUATERNION
    // takes it.
    D3DXQUATERNION q(x, z, y, w);
    D3DXQuaternionNormalize(&q, &q);
    D3DXVECTOR3 axis;
    float angle = 0;
    D3DXQuaternionToAxisAngle(&q, &axis, &angle);
    if (axis == D3DXVECTOR3(-1.0f, 0.0f, 0.0f)) {
        axis = D3DXVECTOR3();
        angle = 0;
    }
    return {time, axis.x, axis.y, axis.z, angle};
}

// Reads frames into root_ and its children, then reads animations and matches them to root_'s
// frames by name.
class XFileReader {
public:
    XFileReader(TextLines& lines, CMesh& root) : lines_(lines), root_(root) {}

    // The frame whose "Frame" line is the current one, with its children.
    bool ReadFrame(CMesh& frame, int depth);
    bool ReadAnimationSet();

private:
    // The next line holds a count followed by ';'.
    bool ReadCount(int& count);
    bool ReadMatrix(CMesh& frame);
    bool ReadMesh(CMesh& frame);
    bool ReadNormals(CMesh& frame);
    bool ReadTextureCoordinates(CMesh& frame);
    bool ReadColours(CMesh& frame);
    bool ReadMaterial(CMesh& frame);
    bool ReadChildren(CMesh& frame, int depth);
    // One AnimationKey block; `readKey` parses each key line.
    template <typename ReadKey>
    bool ReadKeyBlock(ReadKey readKey);
    bool ReadAnimation();

    TextLines& lines_;
    CMesh& root_;
};

bool XFileReader::ReadCount(int& count)
{
    count = 0;
    // Fails on a missing line, on a line that does not start with a number, or on a negative
    // count, e.g. "8;" gives 8.
    return lines_.Next() && std::sscanf(lines_.c_str(), "%d;", &count) == 1 && count >= 0;
}

bool XFileReader::ReadMatrix(CMesh& frame)
{
    // Anything between the current line and the matrix header is skipped; the sixteen values must
    // follow on the next line, separated by commas.
    if (!lines_.SkipUntilEquals("FrameTransformMatrix {") || !lines_.Next())
        return false;
    D3DXMATRIX file;
    float* m = &file.m[0][0];
    if (std::sscanf(lines_.c_str(), "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f;;", &m[0], &m[1], &m[2], &m[3],
                    &m[4], &m[5], &m[6], &m[7], &m[8], &m[9], &m[10], &m[11], &m[12], &m[13], &m[14], &m[15]) != 16)
        return false;
    frame.matrix = ExchangeYz(file);
    return true;
}

bool XFileReader::ReadMesh(CMesh& frame)
{
    int count;
    // Positions are "x;y;z;" lines, and any malformed line fails the frame.
    if (!lines_.SkipUntilBeginsWith("Mesh ") || !ReadCount(count))
        return false;
    for (int i = 0; i < count; ++i) {
        float x, y, z;
        if (!lines_.Next() || std::sscanf(lines_.c_str(), "%f;%f;%f;", &x, &y, &z) != 3)
            return false;
        const D3DXVECTOR3 p = ExchangeYz(x, y, z);
        MeshVertex vertex;
        vertex.x = p.x, vertex.y = p.y, vertex.z = p.z;
        frame.vertices.push_back(vertex);
        // Kept in step with the list after every vertex, so the counts match what was read even
        // when a later line fails.
        frame.vertexCount = static_cast<int>(frame.vertices.size());
    }
    if (!ReadCount(count))
        return false;
    for (int i = 0; i < count; ++i) {
        int a, b, c;
        // Only triangles are accepted: each face line must start with "3;".
        if (!lines_.Next() || std::sscanf(lines_.c_str(), "3;%d,%d,%d;", &a, &b, &c) != 3)
            return false;
        // Triangles must stay drawable: an index outside the vertices (or
        // beyond 16 bits) ends the reading before the triangle is kept.
        for (int index : {a, b, c})
            if (index < 0 || index >= frame.vertexCount || index >= indexLimit)
                return false;
        for (int index : {a, b, c})
            frame.indices.push_back(static_cast<std::uint16_t>(index));
        frame.faceCount = static_cast<int>(frame.indices.size() / 3);
    }
    return true;
}

bool XFileReader::ReadNormals(CMesh& frame)
{
    int count;
    if (!lines_.SkipUntilEquals("MeshNormals {") || !ReadCount(count))
        return false;
    for (int i = 0; i < count; ++i) {
        float x, y, z;
        if (!lines_.Next() || std::sscanf(lines_.c_str(), "%f;%f;%f;", &x, &y, &z) != 3)
            return false;
        // Normals beyond the vertex count are read and dropped; when there are fewer, the
        // remaining vertices keep their normals untouched.
        if (i < frame.vertexCount) {
            const D3DXVECTOR3 n = ExchangeYz(x, y, z);
            MeshVertex& vertex = frame.vertices[i];
            vertex.nx = n.x, vertex.ny = n.y, vertex.nz = n.z;
        }
    }
    // The normals' own face list repeats the mesh's.
    if (!ReadCount(count))
        return false;
    // Its lines are skipped, one per face, without parsing.
    for (int i = 0; i < count; ++i)
        if (!lines_.Next())
            return false;
    return true;
}

bool XFileReader::ReadTextureCoordinates(CMesh& frame)
{
    int count;
    if (!lines_.SkipUntilEquals("MeshTextureCoords {") || !ReadCount(count))
        return false;
    for (int i = 0; i < count; ++i) {
        float u, v;
        if (!lines_.Next() || std::sscanf(lines_.c_str(), "%f;%f;", &u, &v) != 2)
            return false;
        if (i < frame.vertexCount) {
            // Unlike the text format, v is stored without flipping.
            frame.vertices[i].u = u;
            frame.vertices[i].v = v;
        }
    }
    return true;
}

bool XFileReader::ReadColours(CMesh& frame)
{
    int count;
    if (!lines_.SkipUntilEquals("MeshVertexColors {") || !ReadCount(count))
        return false;
    for (int i = 0; i < count; ++i) {
        int written;
        float r, g, b, a;
        if (!lines_.Next() || std::sscanf(lines_.c_str(), "%d;%f;%f;%f;%f;;", &written, &r, &g, &b, &a) != 5)
            return false;
        // The line's place in the list decides the vertex, not the index written.
        if (i < frame.vertexCount)
            frame.vertices[i].diffuse = ChannelByte(a) << 24 | 0xFFFFFF;
    }
    return true;
}

bool XFileReader::ReadMaterial(CMesh& frame)
{
    // The material is created and attached before its block is searched for, so even a failed read
    // leaves the frame with a material.
    CGMaterial* material = AddMeshMaterial();
    frame.material = material;
    if (!lines_.SkipUntilEquals("Material {"))
        return false;
    float r = 0, g = 0, b = 0, a = 0, power = 0;
    if (!lines_.Next())
        return false;
    // The first line's RGBA becomes the ambient colour; the line after it holds the power.
    std::sscanf(lines_.c_str(), "%f;%f;%f;%f;;", &r, &g, &b, &a);
    material->ambient = ArgbOf(a, r, g, b);
    if (!lines_.Next())
        return false;
    std::sscanf(lines_.c_str(), "%f;", &power);
    // Channels are reset between lines, so a short line gives 0 rather than the previous line's
    // value.
    r = g = b = 0;
    if (!lines_.Next())
        return false;
    std::sscanf(lines_.c_str(), "%f;%f;%f;;", &r, &g, &b);
    // Specular and diffuse are opaque whatever the file says.
    material->specular = ArgbOf(1.0f, r, g, b);
    r = g = b = 0;
    if (!lines_.Next())
        return false;
    std::sscanf(lines_.c_str(), "%f;%f;%f;;", &r, &g, &b);
    material->diffuse = ArgbOf(1.0f, r, g, b);
    // A material naming a texture file is not part of the subset.
    return lines_.Next() && lines_.Equals("}");
}

bool XFileReader::ReadChildren(CMesh& frame, int depth)
{
    // Blank lines are passed over here, and other lines that are not Frame lines are skipped.
    while (lines_.NextNonEmpty()) {
        if (lines_.Equals("}"))
            return true;
        if (!lines_.BeginsWith("Frame"))
            continue;
        if (depth + 1 > MESH_MAX_DEPTH)
            return false;
        if (!ReadFrame(*frame.AddChild(std::make_unique<CMesh>()), depth + 1))
            return false;
    }
    return false;
}

bool XFileReader::ReadFrame(CMesh& frame, int depth)
{
    // Every frame read from an X file gets MESH_BINARY_FLAGS.
    frame.flags = MESH_BINARY_FLAGS;
    // The root keeps the file name that LoadX gave it; children take the word after "Frame".
    if (frame.parent)
        frame.name = ToUpperCase(WordAfter(lines_.Line(), 5));
    if (!ReadMatrix(frame) || !ReadMesh(frame) || !ReadNormals(frame) || !ReadTextureCoordinates(frame) ||
        !ReadColours(frame) || !ReadMaterial(frame))
        return false;
    // The duplication block's contents are skipped along with the Mesh block's closing brace;
    // duplicates are found by comparing vertex values below.
    if (!lines_.SkipUntilEquals("VertexDuplicationIndices {") || !lines_.SkipUntilEquals("}") ||
        !lines_.SkipUntilEquals("}"))
        return false;
    // Merging runs after the normals, texture coordinates and colours are in place, so only
    // corners equal in every field are merged.
    RemoveDuplicateVertices(frame.vertices, frame.indices);
    frame.vertexCount = static_cast<int>(frame.vertices.size());
    return ReadChildren(frame, depth);
}

template <typename ReadKey>
bool XFileReader::ReadKeyBlock(ReadKey readKey)
{
    int type, count;
    // Each block starts with a key type and then a key count; ReadAnimation requires rotation,
    // scale and position blocks in that order.
    if (!lines_.SkipUntilEquals("AnimationKey {") || !ReadCount(type) || !ReadCount(count))
        return false;
    for (int i = 0; i < count; ++i)
        if (!lines_.Next() || !readKey(lines_.c_str()))
            return false;
    // The block must close with a "}" line directly after its last key.
    return lines_.Next() && lines_.Equals("}");
}

bool XFileReader::ReadAnimation()
{
    std::vector<RotationKey> rotations;
    std::vector<ScaleKey> scales;
    std::vector<PositionKey> positions;
    const bool keysRead = ReadKeyBlock([&](const char* line) {
                              std::int32_t time;
                              float w, x, y, z;
                              // E.g. "10;4;w,x,y,z;;" gives a rotation key at time 10.
                              if (std::sscanf(line, "%d;4;%f,%f,%f,%f;;", &time, &w, &x, &y, &z) != 5)
                                  return false;
                              rotations.push_back(RotationFromQuaternion(time, w, x, y, z));
                              return true;
                          }) &&
                          ReadKeyBlock([&](const char* line) {
                              ScaleKey key;
                              float x, y, z;
                              if (std::sscanf(line, "%d;3;%f,%f,%f;;", &key.time, &x, &y, &z) != 4)
                                  return false;
                              const D3DXVECTOR3 s = ExchangeYz(x, y, z);
                              key.sx = s.x, key.sy = s.y, key.sz = s.z;
                              scales.push_back(key);
                              return true;
                          }) &&
                          ReadKeyBlock([&](const char* line) {
                              PositionKey key;
                              float x, y, z;
                              if (std::sscanf(line, "%d;3;%f,%f,%f;;", &key.time, &x, &y, &z) != 4)
                                  return false;
                              const D3DXVECTOR3 p = ExchangeYz(x, y, z);
                              key.x = p.x, key.y = p.y, key.z = p.z;
                              positions.push_back(key);
                              return true;
                          });
    if (!keysRead || !lines_.Next())
        return false;
    char target[MESH_NAME_LENGTH + 1] = "";
    // After the keys comes "{ name }" naming the target frame, then the animation's closing brace.
    if (std::sscanf(lines_.c_str(), "{ %255s }", target) != 1 || !lines_.Next() || !lines_.Equals("}"))
        return false;
    // Keys for a name that no frame has are dropped, and the read still succeeds.
    if (CMesh* frame = root_.FindFrame(target)) {
        // keyCount follows the number of position keys only.
        frame->keyCount = static_cast<int>(positions.size());
        frame->positionKeys = std::move(positions);
        frame->rotationKeys = std::move(rotations);
        frame->scaleKeys = std::move(scales);
    }
    return true;
}

bool XFileReader::ReadAnimationSet()
{
    // A file without animation ends here.
    if (!lines_.SkipUntilEquals("AnimationSet Default {"))
        return true;
    bool atAnimation = false;
    for (;;) {
        // atAnimation is true when the line after the previous animation is already the next
        // "Animation {", so no skip is needed.
        if (!atAnimation && !lines_.SkipUntilEquals("Animation {"))
            return false;
        if (!ReadAnimation() || !lines_.Next())
            return false;
        // A "}" directly after an animation closes the set and ends the reading.
        if (lines_.Equals("}"))
            return true;
        // Any other line makes the next round skip forward to the next "Animation {" header.
        atAnimation = lines_.Equals("Animation {");
    }
}

} // namespace

bool CMesh::LoadX(std::string_view path)
{
    std::string contents;
    if (!TextLines::Open(path, contents))
        return false;
    TextLines lines(std::move(contents));
    // The first frame must have a name beginning with XF_; everything before it is ignored.
    if (!lines.SkipUntilBeginsWith("Frame XF_"))
        return false;
    // E.g. "models/crate.x" names the root "CRATE.X".
    name = ToUpperCase(FileNameOf(path)).substr(0, MESH_NAME_LENGTH);
    XFileReader reader(lines, *this);
    // Animations are matched by name, so they can be read only after the whole frame tree exists.
    return reader.ReadFrame(*this, 0) && reader.ReadAnimationSet();
}
