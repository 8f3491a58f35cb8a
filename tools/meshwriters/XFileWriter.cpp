// The subset of the text X format the game reads: nested frames with one
// mesh each (normals, texture coordinates, vertex colours, a material
// without texture, duplication indices), then one animation set.
#include "resources/Material.h"
#include "resources/TextCase.h"
#include "scene/VertexLookup.h"
#include "scene/YzExchange.h"
#include "tools/meshwriters/MeshChecks.h"
#include "tools/meshwriters/MeshText.h"
#include "tools/meshwriters/MeshWriters.h"

#include <cmath>
#include <set>

namespace {

std::string Triple(const D3DXVECTOR3& v, const char* separator)
{
    return FloatText(v.x) + separator + FloatText(v.y) + separator + FloatText(v.z);
}

std::string ListEnd(std::size_t i, std::size_t count) { return i + 1 < count ? "," : ";"; }

class XFileWriter {
public:
    explicit XFileWriter(std::string& text) : out_(text) {}

    void Frame(const CMesh& frame, bool root);
    void AnimationSet(const CMesh& root);

private:
    void Line(const std::string& line) { out_ += line + "\n"; }
    void Mesh(const CMesh& frame);
    // A counted list with one line per vertex; `text` gives a vertex's line.
    template <typename Text>
    void VertexLines(const CMesh& frame, const Text& text);
    void Material(const CGMaterial& material);
    // One AnimationKey block; `values` gives a key's text after its time.
    template <typename Key, typename Values>
    void KeyBlock(int type, const std::vector<Key>& keys, const Values& values);
    void Animations(const CMesh& frame, bool root);

    std::string& out_;
};

void XFileWriter::Frame(const CMesh& frame, bool root)
{
    Line("Frame " + std::string(root ? "XF_" : "") + frame.name + " {");
    Line("FrameTransformMatrix {");
    const D3DXMATRIX file = ExchangeYz(frame.matrix);
    std::string values;
    for (int i = 0; i < 16; ++i)
        values += FloatText(file.m[i / 4][i % 4]) + (i < 15 ? "," : ";;");
    Line(values);
    Line("}");
    Mesh(frame);
    for (const auto& child : frame.children)
        Frame(*child, false);
    Line("}");
}

template <typename Text>
void XFileWriter::VertexLines(const CMesh& frame, const Text& text)
{
    const std::size_t count = frame.vertices.size();
    Line(std::to_string(count) + ";");
    for (std::size_t i = 0; i < count; ++i)
        Line(text(frame.vertices[i], i) + ListEnd(i, count));
}

void XFileWriter::Mesh(const CMesh& frame)
{
    const std::size_t faceCount = frame.indices.size() / 3;
    std::string faces = std::to_string(faceCount) + ";\n";
    for (std::size_t f = 0; f < faceCount; ++f)
        faces += "3;" + std::to_string(frame.indices[3 * f]) + "," + std::to_string(frame.indices[3 * f + 1]) + "," +
                 std::to_string(frame.indices[3 * f + 2]) + ";" + ListEnd(f, faceCount) + "\n";

    Line("Mesh " + frame.name + "Mesh {");
    VertexLines(frame, [](const MeshVertex& v, std::size_t) { return Triple(ExchangeYz(v.x, v.y, v.z), ";") + ";"; });
    out_ += faces;
    Line("MeshNormals {");
    VertexLines(frame,
                [](const MeshVertex& v, std::size_t) { return Triple(ExchangeYz(v.nx, v.ny, v.nz), ";") + ";"; });
    out_ += faces;
    Line("}");
    Line("MeshTextureCoords {");
    VertexLines(frame, [](const MeshVertex& v, std::size_t) { return FloatText(v.u) + ";" + FloatText(v.v) + ";"; });
    Line("}");
    // Only the alpha of a vertex colour is read back.
    Line("MeshVertexColors {");
    VertexLines(frame, [](const MeshVertex& v, std::size_t i) {
        return std::to_string(i) + ";1;1;1;" + ChannelText(v.diffuse >> 24) + ";;";
    });
    Line("}");

    Line("MeshMaterialList {");
    Line("1;");
    Line(std::to_string(faceCount) + ";");
    for (std::size_t f = 0; f < faceCount; ++f)
        Line(std::string("0") + ListEnd(f, faceCount));
    const CGMaterial grey;
    Material(frame.material ? *frame.material : grey);
    Line("}");

    // Every vertex is its own original.
    Line("VertexDuplicationIndices {");
    Line(std::to_string(frame.vertices.size()) + ";");
    VertexLines(frame, [](const MeshVertex&, std::size_t i) { return std::to_string(i); });
    Line("}");
    Line("}");
}

void XFileWriter::Material(const CGMaterial& material)
{
    const auto rgb = [](std::uint32_t colour) {
        return ChannelText(colour >> 16) + ";" + ChannelText(colour >> 8) + ";" + ChannelText(colour);
    };
    Line("Material {");
    Line(rgb(material.ambient) + ";" + ChannelText(material.ambient >> 24) + ";;");
    Line("0;");
    Line(rgb(material.specular) + ";;");
    Line(rgb(material.diffuse) + ";;");
    Line("}");
}

// The quaternion of an axis and angle, y and z exchanged, as the file's
// "w,x,y,z". The reader takes a vector part of exactly (-1, 0, 0) for no
// rotation, so quaternions are written with a non-negative x part (a
// quaternion and its negation are the same rotation).
std::string QuaternionText(const RotationKey& key)
{
    D3DXVECTOR3 axis = ExchangeYz(key.ax, key.ay, key.az);
    D3DXVec3Normalize(&axis, &axis);
    const float s = std::sin(key.angle / 2.0f);
    D3DXQUATERNION q(axis.x * s, axis.y * s, axis.z * s, std::cos(key.angle / 2.0f));
    D3DXQuaternionNormalize(&q, &q);
    if (q.x < 0.0f)
        q = D3DXQUATERNION(-q.x, -q.y, -q.z, -q.w);
    return FloatText(q.w) + "," + FloatText(q.x) + "," + FloatText(q.y) + "," + FloatText(q.z);
}

template <typename Key, typename Values>
void XFileWriter::KeyBlock(int type, const std::vector<Key>& keys, const Values& values)
{
    Line("AnimationKey {");
    Line(std::to_string(type) + ";");
    Line(std::to_string(keys.size()) + ";");
    for (std::size_t i = 0; i < keys.size(); ++i)
        Line(std::to_string(keys[i].time) + ";" + values(keys[i]) + ";;" + ListEnd(i, keys.size()));
    Line("}");
}

void XFileWriter::Animations(const CMesh& frame, bool root)
{
    if (frame.keyCount > 0) {
        Line("Animation {");
        KeyBlock(0, frame.rotationKeys, [](const RotationKey& key) { return "4;" + QuaternionText(key); });
        KeyBlock(1, frame.scaleKeys,
                 [](const ScaleKey& key) { return "3;" + Triple(ExchangeYz(key.sx, key.sy, key.sz), ","); });
        KeyBlock(2, frame.positionKeys,
                 [](const PositionKey& key) { return "3;" + Triple(ExchangeYz(key.x, key.y, key.z), ","); });
        Line("{ " + std::string(root ? "XF_" : "") + frame.name + " }");
        Line("}");
    }
    for (const auto& child : frame.children)
        Animations(*child, false);
}

void XFileWriter::AnimationSet(const CMesh& root)
{
    Line("AnimationSet Default {");
    Animations(root, true);
    Line("}");
}

bool HasKeys(const CMesh& frame)
{
    if (frame.keyCount > 0)
        return true;
    for (const auto& child : frame.children)
        if (HasKeys(*child))
            return true;
    return false;
}

// What the X reader would change or could not tell apart: child names it
// takes for the root or finds twice, equal vertices it merges, and key
// counts other than the position keys' count.
std::string XFrameProblem(const CMesh& frame, bool root, std::set<std::string>& names)
{
    const std::string upper = ToUpperCase(frame.name);
    if (!root && upper.rfind("XF_", 0) == 0)
        return "frame name " + frame.name + " starts with XF_, which names the root";
    if (!names.insert(upper).second)
        return "frame name " + frame.name + " is used twice";
    VertexLookup lookup;
    for (std::size_t i = 0; i < frame.vertices.size(); ++i)
        if (lookup.FindOrAdd(frame.vertices[i], static_cast<std::uint32_t>(i)))
            return "frame " + frame.name + " holds two equal vertices";
    if (frame.keyCount > 0 && frame.keyCount != static_cast<int>(frame.positionKeys.size()))
        return "frame " + frame.name + " has a key count other than its number of position keys";
    return "";
}

} // namespace

bool FormatXFile(const CMesh& root, std::string& text, std::string& error)
{
    std::set<std::string> names;
    if (!CheckFrameNames(root, error) || !CheckFiniteNumbers(root, error) || !CheckTriangles(root, error) ||
        !CheckTreeDepth(root, error) ||
        !EveryFrame(root, error, [&](const CMesh& frame) { return XFrameProblem(frame, &frame == &root, names); }))
        return false;
    text = "xof 0303txt 0032\n";
    XFileWriter writer(text);
    writer.Frame(root, true);
    if (HasKeys(root))
        writer.AnimationSet(root);
    return true;
}
