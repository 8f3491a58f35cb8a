// The text mesh format: a Globals block, a Materials block and an optional
// tree of Object blocks with positions (and bone weights), texture
// coordinates, normals, triangles of index triples, two record lists and
// position and rotation keys.
#include "resources/Material.h"
#include "resources/TextCase.h"
#include "resources/TextureSet.h"
#include "scene/Mesh.h"
#include "scene/MeshMaterials.h"
#include "scene/TextLines.h"
#include "scene/VertexLookup.h"
#include "scene/YzExchange.h"

#include <cstdio>
#include <limits>

namespace {

// Parses the text mesh format into a CMesh tree. LoadText opens the file and drives a
// TextMeshReader through the header and the materials, then through one Object block, which
// recurses into child Object blocks up to MESH_MAX_DEPTH. Each block is read in a fixed order
// (name, flags, pivot, positions, texture coordinates and normals, triangles, two record lists,
// keys, children), and the first step that returns false stops the rest. Corner lists live in a
// SourceLists only while their block is read; the triangles turn them into deduplicated vertices
// with 16-bit indices.
constexpr std::size_t indexLimit = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};

// A position line with its optional bone weights.
struct SourcePosition {
    D3DXVECTOR3 position;
    // Set only when the line gave a bone count above zero; weight is meaningful only then.
    bool weighted = false;
    SkinWeight weight;
};

// The corner lists an Object block gives before its triangles.
struct SourceLists {
    std::vector<SourcePosition> positions;
    std::vector<D3DXVECTOR2> textureCoordinates;
    std::vector<D3DXVECTOR3> normals;
};

// Texture of the material block: the shared one of that name, else the loose
// file (archives are not searched here). None when it cannot be loaded.
CGTexture* MaterialTexture(const std::string& fileName)
{
    // An empty name gives no texture without touching the shared map.
    if (fileName.empty())
        return nullptr;
    // A texture already in the shared map is reused, so two material blocks naming one file share
    // it.
    if (CGTexture* shared = textureMap.Find(fileName))
        return shared;
    auto texture = std::make_unique<CGTexture>();
    // A failed load frees the new texture through the unique_ptr, and nothing is added to the map.
    if (!texture->LoadFromDisk(fileName))
        return nullptr;
    // The released pointer goes into textureMap under the name the texture holds after loading,
    // not under fileName.
    CGTexture* loaded = texture.release();
    textureMap.Set(loaded->name, loaded);
    return loaded;
}

// Reads one text mesh file into root_ and its child frames from the shared TextLines; the material
// count that ReadHeader reads sets how many blocks ReadMaterials reads.
class TextMeshReader {
public:
    TextMeshReader(TextLines& lines, CMesh& root) : lines_(lines), root_(root) {}

    // Globals block, the Materials line and the "{" after it.
    bool ReadHeader();
    void ReadMaterials();
    // Reads the Object block whose first line is the current one. False when
    // the file ended inside it.
    bool ReadObject(CMesh& frame, int depth);

private:
    // Reads and discards count lines; false as soon as the file has ended.
    bool Skip(int count = 1);
    bool ReadInt(int& value);
    // A count line; negative counts read as 0.
    bool ReadCount(int& count);
    // A list's opening: the line before its count, the count, the brace after.
    bool OpenList(int& count) { return Skip() && ReadCount(count) && Skip(); }
    bool ReadPositions(CMesh& frame, SourceLists& lists);
    bool ReadCornerLists(SourceLists& lists);
    bool ReadTriangles(CMesh& frame, const SourceLists& lists);
    bool ReadRecords(CMesh& frame);
    bool ReadKeys(CMesh& frame);
    bool ReadChildren(CMesh& frame, int depth);
    void BindBones(CMesh& bone);

    TextLines& lines_;
    CMesh& root_;
    // Read from the Materials line, e.g. "Materials 3" gives 3; a line of ten characters or fewer
    // leaves it at 0.
    int materialCount_ = 0;
};

bool TextMeshReader::Skip(int count)
{
    for (int i = 0; i < count; ++i)
        if (!lines_.Next())
            return false;
    return true;
}

bool TextMeshReader::ReadInt(int& value)
{
    value = 0;
    if (!lines_.Next())
        return false;
    // A line without a leading number leaves the value at 0; only the end of the file makes this
    // fail.
    std::sscanf(lines_.c_str(), "%d", &value);
    return true;
}

bool TextMeshReader::ReadCount(int& count)
{
    const bool read = ReadInt(count);
    // Clamped after reading, so a loop over the count simply does not run; the read result is
    // still returned.
    if (count < 0)
        count = 0;
    return read;
}

bool TextMeshReader::ReadHeader()
{
    // The layout must be exactly: Globals, "{", one skipped line, "}", then a line beginning with
    // Materials; anything else fails.
    if (!lines_.Next() || !lines_.Equals("Globals") || !lines_.Next() || !lines_.Equals("{") || !Skip() ||
        !lines_.Next() || !lines_.Equals("}") || !lines_.Next() || !lines_.BeginsWith("Materials"))
        return false;
    // The count starts at the eleventh character.
    if (lines_.Line().size() > 10)
        std::sscanf(lines_.c_str() + 10, "%d", &materialCount_);
    return lines_.Next() && lines_.Equals("{");
}

void TextMeshReader::ReadMaterials()
{
    // Each material takes seven lines: two skipped, the texture name, one skipped, the r g b line,
    // then two more skipped.
    for (int i = 0; i < materialCount_; ++i) {
        if (!Skip(2) || !lines_.Next())
            return;
        char textureName[MESH_NAME_LENGTH + 1] = "";
        // %s stops at the first blank, so a name containing spaces keeps only its first word.
        std::sscanf(lines_.c_str(), "%255s", textureName);
        float r = 0, g = 0, b = 0;
        if (!Skip() || !lines_.Next())
            return;
        std::sscanf(lines_.c_str(), "%f %f %f", &r, &g, &b);
        if (!Skip(2))
            return;
        CGMaterial* material = AddMeshMaterial();
        // Diffuse and ambient get the same packed colour, and specular gets a fixed grey.
        material->diffuse = material->ambient = PackRgb(r, g, b);
        material->specular = 0x808080;
        // With several materials the last one wins.
        root_.texture = MaterialTexture(textureName);
        root_.material = material;
    }
    // Reached only when every material was read; one more line after them is skipped.
    Skip();
}

// Called for each child frame as it is created: every root skin weight naming this frame (ignoring
// case) gets a pointer to it. The root's weights are already in root_.skin, because the root's
// triangles are read before any child, and the root itself is never bound.
void TextMeshReader::BindBones(CMesh& bone)
{
    for (SkinWeight& weight : root_.skin) {
        if (EqualIgnoringCase(weight.bone1Name, bone.name))
            weight.bone1 = &bone;
        if (EqualIgnoringCase(weight.bone2Name, bone.name))
            weight.bone2 = &bone;
    }
}

bool TextMeshReader::ReadPositions(CMesh& frame, SourceLists& lists)
{
    int count;
    // The count line comes straight after the pivot line, and the brace line after the count is
    // skipped.
    if (!ReadCount(count) || !Skip())
        return false;
    // An empty position list counts as not weighted.
    bool everyWeighted = count > 0;
    for (int i = 0; i < count; ++i) {
        if (!lines_.Next())
            return false;
        float x = 0, y = 0, z = 0, weight1 = 0, weight2 = 0;
        int boneCount = 0;
        char bone1[64] = "", bone2[64] = "";
        // Each line holds x y z, then optionally a bone count, the first bone's name and weight,
        // and the second bone's name and weight.
        const int fields = std::sscanf(lines_.c_str(), "%f %f %f %d %63s %f %63s %f", &x, &y, &z, &boneCount, bone1,
                                       &weight1, bone2, &weight2);
        SourcePosition source;
        source.position = ExchangeYz(x, y, z);
        // A second bone is taken only when the bone count is exactly 2.
        if (fields > 3 && boneCount > 0) {
            source.weighted = true;
            source.weight.bone1Name = bone1;
            source.weight.weight1 = weight1;
            if (boneCount == 2) {
                source.weight.bone2Name = bone2;
                source.weight.weight2 = weight2;
            }
        }
        // A single unweighted position makes the whole frame unskinned.
        everyWeighted = everyWeighted && source.weighted;
        lists.positions.push_back(std::move(source));
    }
    // Only the root can be skinned: `skin` runs parallel to its vertices, and
    // weights of a child frame would have nothing to run parallel to.
    frame.skinned = everyWeighted && !frame.parent;
    return true;
}

bool TextMeshReader::ReadCornerLists(SourceLists& lists)
{
    int count;
    // Texture coordinates come first, then normals; each list has its own header line, count line
    // and brace line.
    if (!OpenList(count))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!lines_.Next())
            return false;
        float u = 0, v = 0;
        std::sscanf(lines_.c_str(), "%f %f", &u, &v);
        // V is flipped, e.g. a file value of 0.25 is stored as 0.75.
        lists.textureCoordinates.emplace_back(u, 1.0f - v);
    }
    if (!OpenList(count))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!lines_.Next())
            return false;
        float x = 0, y = 0, z = 0;
        std::sscanf(lines_.c_str(), "%f %f %f", &x, &y, &z);
        lists.normals.push_back(ExchangeYz(x, y, z));
    }
    return true;
}

bool TextMeshReader::ReadTriangles(CMesh& frame, const SourceLists& lists)
{
    int count;
    if (!OpenList(count))
        return false;
    // Each corner becomes a vertex built from its position, normal and texture coordinate with a
    // white diffuse; equal corners share one vertex through the lookup.
    VertexLookup lookup;
    std::vector<SkinWeight> skin;
    bool valid = true;
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        // A file ending inside the list keeps what was read, cleaned up below.
        if (!lines_.Next()) {
            complete = false;
            break;
        }
        // Nine numbers are used: three position indices, three texture-coordinate indices, then
        // three normal indices; any missing one stays -1 and fails the range check.
        int n[11] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        std::sscanf(lines_.c_str(), "%d %d %d %d %d %d %d %d %d %d %d\r\n", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5],
                    &n[6], &n[7], &n[8], &n[9], &n[10]);
        // Once valid is false, the remaining triangle lines are still read from the file but add
        // nothing.
        for (int corner = 0; corner < 3 && valid; ++corner) {
            const int p = n[corner], t = n[3 + corner], m = n[6 + corner];
            if (p < 0 || p >= static_cast<int>(lists.positions.size()) || t < 0 ||
                t >= static_cast<int>(lists.textureCoordinates.size()) || m < 0 ||
                m >= static_cast<int>(lists.normals.size())) {
                valid = false;
                break;
            }
            const SourcePosition& source = lists.positions[p];
            MeshVertex vertex{source.position.x,
                              source.position.y,
                              source.position.z,
                              lists.normals[m].x,
                              lists.normals[m].y,
                              lists.normals[m].z,
                              0xFFFFFFFF,
                              lists.textureCoordinates[t].x,
                              lists.textureCoordinates[t].y};
            const auto next = static_cast<std::uint32_t>(frame.vertices.size());
            const auto earlier = lookup.FindOrAdd(vertex, next);
            // Only a new vertex is appended, and its weight with it, which keeps skin parallel to
            // the vertices.
            if (!earlier) {
                frame.vertices.push_back(vertex);
                if (frame.skinned)
                    skin.push_back(source.weight);
            }
            const std::uint32_t index = earlier.value_or(next);
            // Index 65535 is the last one allowed, so a 65537th distinct vertex makes the list
            // invalid.
            valid = index < indexLimit;
            frame.indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
    // A corner index outside its list invalidates the whole triangle list.
    if (!valid) {
        frame.vertices.clear();
        frame.indices.clear();
        skin.clear();
    }
    frame.skin = std::move(skin);
    // An invalid or empty list leaves the frame without vertices, so it also stops counting as
    // skinned.
    frame.skinned = frame.skinned && !frame.vertices.empty();
    frame.vertexCount = static_cast<int>(frame.vertices.size());
    frame.faceCount = static_cast<int>(frame.indices.size() / 3);
    // An incomplete list keeps its vertices but stops the reading of the rest of the object.
    return complete;
}

// Two lists, each with the usual header, count and brace lines: point lines give eight floats and
// segment lines give twelve.
bool TextMeshReader::ReadRecords(CMesh& frame)
{
    int count;
    if (!OpenList(count))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!lines_.Next())
            return false;
        PointRecord record;
        float* v = record.values;
        std::sscanf(lines_.c_str(), "%f %f %f %f %f %f %f %f\r\n", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                    &v[7]);
        frame.pointRecords.push_back(record);
    }
    if (!OpenList(count))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!lines_.Next())
            return false;
        SegmentRecord record;
        float* v = record.values;
        std::sscanf(lines_.c_str(), "%f %f %f %f %f %f %f %f %f %f %f %f\r\n", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                    &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]);
        frame.segmentRecords.push_back(record);
    }
    return true;
}

bool TextMeshReader::ReadKeys(CMesh& frame)
{
    // One line is skipped, then a line whose second number is the frame count that the keys must
    // cover; its first number is read and dropped.
    if (!Skip() || !lines_.Next())
        return false;
    int ignored = 0, keyCount = 0;
    std::sscanf(lines_.c_str(), "%d %d", &ignored, &keyCount);
    if (!Skip())
        return false;
    // Key lines are read until one begins with "}": T lines are position keys, R lines are
    // rotation keys, and other lines are ignored.
    while (lines_.Next()) {
        if (lines_.BeginsWith("}")) {
            // More frames than either kind of key describes: no animation.
            if (keyCount < 0 || keyCount > static_cast<int>(frame.positionKeys.size()) ||
                keyCount > static_cast<int>(frame.rotationKeys.size())) {
                frame.positionKeys.clear();
                frame.rotationKeys.clear();
                keyCount = 0;
            }
            // E.g. keyCount 10 with 12 position keys and 10 rotation keys is kept; with only 9
            // rotation keys both lists are cleared and keyCount becomes 0.
            frame.keyCount = keyCount;
            return true;
        }
        // The values start two characters in, past the letter and its blank, e.g. "T 5 1 2 3"
        // parses from "5".
        const char* values = lines_.Line().size() >= 2 ? lines_.c_str() + 2 : "";
        if (lines_.BeginsWith("T")) {
            PositionKey key;
            float x = 0, y = 0, z = 0;
            std::sscanf(values, "%d %f %f %f", &key.time, &x, &y, &z);
            const D3DXVECTOR3 p = ExchangeYz(x, y, z);
            key.x = p.x, key.y = p.y, key.z = p.z;
            frame.positionKeys.push_back(key);
        } else if (lines_.BeginsWith("R")) {
            RotationKey key;
            float x = 0, y = 0, z = 0;
            std::sscanf(values, "%d %f %f %f %f", &key.time, &x, &y, &z, &key.angle);
            const D3DXVECTOR3 axis = ExchangeYz(x, y, z);
            key.ax = axis.x, key.ay = axis.y, key.az = axis.z;
            frame.rotationKeys.push_back(key);
        }
    }
    // The file ended before the closing brace of the key list.
    return false;
}

bool TextMeshReader::ReadChildren(CMesh& frame, int depth)
{
    // Lines that are neither "}" nor an Object line are skipped.
    while (lines_.Next()) {
        if (lines_.Equals("}"))
            return true;
        if (!lines_.BeginsWith("Object"))
            continue;
        // A child deeper than MESH_MAX_DEPTH stops the whole read; it is not skipped.
        if (depth + 1 > MESH_MAX_DEPTH)
            return false;
        // The child is attached before it is read, so a child that fails partway stays in the tree
        // with whatever it read.
        if (!ReadObject(*frame.AddChild(std::make_unique<CMesh>()), depth + 1))
            return false;
    }
    return false;
}

bool TextMeshReader::ReadObject(CMesh& frame, int depth)
{
    const std::string& line = lines_.Line();
    // The name follows "Object " (seven characters), upper-cased and cut to MESH_NAME_LENGTH, e.g.
    // "Object arm" gives "ARM".
    frame.name = ToUpperCase(line.size() > 7 ? std::string_view(line).substr(7, MESH_NAME_LENGTH) : "");
    if (frame.parent) {
        // Children inherit the parent's texture, because materials assign textures only to the
        // root.
        frame.texture = frame.parent->texture;
        BindBones(frame);
    }
    // The root has one more line to skip before its flags than a child has.
    if (!Skip(frame.parent ? 1 : 2) || !ReadInt(frame.flags) || !lines_.Next())
        return false;
    float x = 0, y = 0, z = 0;
    std::sscanf(lines_.c_str(), "%f %f %f", &x, &y, &z);
    frame.pivot = ExchangeYz(x, y, z);

    SourceLists lists;
    // The order matters: the triangles need the corner lists, and later children need the skin
    // weights this frame's triangles produce.
    return ReadPositions(frame, lists) && ReadCornerLists(lists) && ReadTriangles(frame, lists) && ReadRecords(frame) &&
           ReadKeys(frame) && ReadChildren(frame, depth);
}

} // namespace

// Succeeds once the header has been read; errors in the materials or the objects keep what was
// read and still return true.
bool CMesh::LoadText(std::string_view path)
{
    std::string contents;
    if (!TextLines::Open(path, contents))
        return false;
    TextLines lines(std::move(contents));
    TextMeshReader reader(lines, *this);
    if (!reader.ReadHeader())
        return false;
    reader.ReadMaterials();
    // Without an Object line, the mesh keeps only its material and texture.
    if (lines.Next() && lines.BeginsWith("Object"))
        reader.ReadObject(*this, 0);
    return true;
}
