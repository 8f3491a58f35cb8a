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
    void Material(const CGMaterial& material);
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

void XFileWriter::Mesh(const CMesh& frame)
{
    const std::size_t vertexCount = frame.vertices.size();
    const std::size_t faceCount = frame.indices.size() / 3;
    std::string faces;
    for (std::size_t f = 0; f < faceCount; ++f)
        faces += "3;" + std::to_string(frame.indices[3 * f]) + "," + std::to_string(frame.indices[3 * f + 1]) + "," +
                 std::to_string(frame.indices[3 * f + 2]) + ";" + ListEnd(f, faceCount) + "\n";

    Line("Mesh " + frame.name + "Mesh {");
    Line(std::to_string(vertexCount) + ";");
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const MeshVertex& v = frame.vertices[i];
        Line(Triple(ExchangeYz(v.x, v.y, v.z), ";") + ";" + ListEnd(i, vertexCount));
    }
    Line(std::to_string(faceCount) + ";");
    out_ += faces;

    Line("MeshNormals {");
    Line(std::to_string(vertexCount) + ";");
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const MeshVertex& v = frame.vertices[i];
        Line(Triple(ExchangeYz(v.nx, v.ny, v.nz), ";") + ";" + ListEnd(i, vertexCount));
    }
    Line(std::to_string(faceCount) + ";");
    out_ += faces;
    Line("}");

    Line("MeshTextureCoords {");
    Line(std::to_string(vertexCount) + ";");
    for (std::size_t i = 0; i < vertexCount; ++i)
        Line(FloatText(frame.vertices[i].u) + ";" + FloatText(frame.vertices[i].v) + ";" + ListEnd(i, vertexCount));
    Line("}");

    // Only the alpha of a vertex colour is read back.
    Line("MeshVertexColors {");
    Line(std::to_string(vertexCount) + ";");
    for (std::size_t i = 0; i < vertexCount; ++i)
        Line(std::to_string(i) + ";1;1;1;" + ChannelText(frame.vertices[i].diffuse >> 24) + ";;" +
             (i + 1 < vertexCount ? "," : ";"));
    Line("}");

    Line("MeshMaterialList {");
    Line("1;");
    Line(std::to_string(faceCount) + ";");
    for (std::size_t f = 0; f < faceCount; ++f)
        Line(std::string("0") + ListEnd(f, faceCount));
    const CGMaterial grey;
    Material(frame.material ? *frame.material : grey);
    Line("}");

    Line("VertexDuplicationIndices {");
    Line(std::to_string(vertexCount) + ";");
    Line(std::to_string(vertexCount) + ";");
    for (std::size_t i = 0; i < vertexCount; ++i)
        Line(std::to_string(i) + ListEnd(i, vertexCount));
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

void XFileWriter::Animations(const CMesh& frame, bool root)
{
    if (frame.keyCount > 0) {
        Line("Animation {");
        Line("AnimationKey {");
        Line("0;");
        Line(std::to_string(frame.rotationKeys.size()) + ";");
        for (std::size_t i = 0; i < frame.rotationKeys.size(); ++i)
            Line(std::to_string(frame.rotationKeys[i].time) + ";4;" + QuaternionText(frame.rotationKeys[i]) + ";;" +
                 ListEnd(i, frame.rotationKeys.size()));
        Line("}");
        Line("AnimationKey {");
        Line("1;");
        Line(std::to_string(frame.scaleKeys.size()) + ";");
        for (std::size_t i = 0; i < frame.scaleKeys.size(); ++i) {
            const ScaleKey& key = frame.scaleKeys[i];
            Line(std::to_string(key.time) + ";3;" + Triple(ExchangeYz(key.sx, key.sy, key.sz), ",") + ";;" +
                 ListEnd(i, frame.scaleKeys.size()));
        }
        Line("}");
        Line("AnimationKey {");
        Line("2;");
        Line(std::to_string(frame.positionKeys.size()) + ";");
        for (std::size_t i = 0; i < frame.positionKeys.size(); ++i) {
            const PositionKey& key = frame.positionKeys[i];
            Line(std::to_string(key.time) + ";3;" + Triple(ExchangeYz(key.x, key.y, key.z), ",") + ";;" +
                 ListEnd(i, frame.positionKeys.size()));
        }
        Line("}");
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
bool CheckXFrames(const CMesh& frame, bool root, std::set<std::string>& names, std::string& error)
{
    const std::string upper = ToUpperCase(frame.name);
    if (!root && upper.rfind("XF_", 0) == 0) {
        error = "frame name " + frame.name + " starts with XF_, which names the root";
        return false;
    }
    if (!names.insert(upper).second) {
        error = "frame name " + frame.name + " is used twice";
        return false;
    }
    VertexLookup lookup;
    for (std::size_t i = 0; i < frame.vertices.size(); ++i)
        if (lookup.FindOrAdd(frame.vertices[i], static_cast<std::uint32_t>(i))) {
            error = "frame " + frame.name + " holds two equal vertices";
            return false;
        }
    if (frame.keyCount > 0 && frame.keyCount != static_cast<int>(frame.positionKeys.size())) {
        error = "frame " + frame.name + " has a key count other than its number of position keys";
        return false;
    }
    for (const auto& child : frame.children)
        if (!CheckXFrames(*child, false, names, error))
            return false;
    return true;
}

} // namespace

bool FormatXFile(const CMesh& root, std::string& text, std::string& error)
{
    std::set<std::string> names;
    if (!CheckFrameNames(root, error) || !CheckFiniteNumbers(root, error) || !CheckTriangles(root, error) ||
        !CheckTreeDepth(root, error) || !CheckXFrames(root, true, names, error))
        return false;
    text = "xof 0303txt 0032\n";
    XFileWriter writer(text);
    writer.Frame(root, true);
    if (HasKeys(root))
        writer.AnimationSet(root);
    return true;
}
