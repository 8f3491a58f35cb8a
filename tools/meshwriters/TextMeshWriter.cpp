// The text mesh format: Globals and Materials blocks, then nested Object
// blocks. The reader skips the lines written here as labels.
#include "scene/YzExchange.h"
#include "tools/meshwriters/MeshChecks.h"
#include "tools/meshwriters/MeshText.h"
#include "tools/meshwriters/MeshWriters.h"

namespace {

// Longest bone name the reader keeps.
constexpr std::size_t longestBoneName = 63;

// Appends the text form to a caller's string. Header is called once, then Object(root, true),
// which recurses into every child.
class TextMeshWriter {
public:
    explicit TextMeshWriter(std::string& text) : out_(text) {}

    void Header(const std::vector<TextMeshMaterial>& materials);
    void Object(const CMesh& frame, bool root);

private:
    void Line(const std::string& line) { out_ += line + "\n"; }
    void Vector(const std::string& prefix, float x, float y, float z);
    void Positions(const CMesh& frame, bool root);
    // A labelled, counted list of records, each on one line.
    template <typename List>
    void RecordLines(const char* label, const List& records);

    // A reference to the caller's string, so the writer must not outlive it.
    std::string& out_;
};

void TextMeshWriter::Vector(const std::string& prefix, float x, float y, float z)
{
    // y and z are exchanged here; the reader exchanges them back.
    const D3DXVECTOR3 v = ExchangeYz(x, y, z);
    Line(prefix + FloatText(v.x) + " " + FloatText(v.y) + " " + FloatText(v.z));
}

// Writes the label, the record count, "{", and then each record's values separated by spaces.
template <typename List>
void TextMeshWriter::RecordLines(const char* label, const List& records)
{
    Line(label);
    Line(std::to_string(records.size()));
    Line("{");
    for (const auto& record : records) {
        std::string line;
        for (float value : record.values)
            line += (line.empty() ? "" : " ") + FloatText(value);
        Line(line);
    }
}

void TextMeshWriter::Header(const std::vector<TextMeshMaterial>& materials)
{
    Line("Globals");
    Line("{");
    Line("Version 1");
    Line("}");
    Line("Materials " + std::to_string(materials.size()));
    Line("{");
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const TextMeshMaterial& material = materials[i];
        Line("Material " + std::to_string(i));
        Line("{");
        Line(material.textureFile.empty() ? "NONE" : material.textureFile);
        Line("Phong");
        Line(FloatText(material.r) + " " + FloatText(material.g) + " " + FloatText(material.b));
        Line("0");
        Line("}");
    }
    Line("}");
}

void TextMeshWriter::Positions(const CMesh& frame, bool root)
{
    // Bone weights are written only for a skinned root; KeysAndSkinProblem has checked that
    // frame.skin has one entry per vertex, so frame.skin[k] is in range.
    const bool weighted = root && frame.skinned;
    Line(std::to_string(frame.vertices.size()));
    Line("Positions");
    for (std::size_t k = 0; k < frame.vertices.size(); ++k) {
        const MeshVertex& v = frame.vertices[k];
        const D3DXVECTOR3 p = ExchangeYz(v.x, v.y, v.z);
        std::string line = FloatText(p.x) + " " + FloatText(p.y) + " " + FloatText(p.z);
        if (weighted) {
            const SkinWeight& weight = frame.skin[k];
            // An empty second bone means a single bone: "x y z 1 A w1", otherwise "x y z 2 A w1 B
            // w2".
            const bool twoBones = !weight.bone2Name.empty();
            line += std::string(twoBones ? " 2 " : " 1 ") + weight.bone1Name + " " + FloatText(weight.weight1);
            if (twoBones)
                line += " " + weight.bone2Name + " " + FloatText(weight.weight2);
        }
        Line(line);
    }
}

void TextMeshWriter::Object(const CMesh& frame, bool root)
{
    Line("Object " + frame.name);
    Line("{");
    // The "Root" marker appears only in the outermost Object block.
    if (root)
        Line("Root");
    Line(std::to_string(frame.flags));
    Vector("", frame.pivot.x, frame.pivot.y, frame.pivot.z);
    Positions(frame, root);

    // One texture coordinate and one normal per vertex, so that every corner
    // uses the same index three times.
    Line("TextureCoordinates");
    Line(std::to_string(frame.vertices.size()));
    Line("{");
    for (const MeshVertex& v : frame.vertices)
        Line(FloatText(v.u) + " " + FloatText(1.0f - v.v));
    Line("Normals");
    Line(std::to_string(frame.vertices.size()));
    Line("{");
    for (const MeshVertex& v : frame.vertices)
        Vector("", v.nx, v.ny, v.nz);
    Line("Triangles");
    Line(std::to_string(frame.indices.size() / 3));
    Line("{");
    // The i + 2 guard stops at the last whole triangle, and the checked index count leaves none
    // over.
    for (std::size_t i = 0; i + 2 < frame.indices.size(); i += 3) {
        const std::string corners = std::to_string(frame.indices[i]) + " " + std::to_string(frame.indices[i + 1]) +
                                    " " + std::to_string(frame.indices[i + 2]);
        // The same triple is written three times, for the position, texture coordinate and normal
        // indices, followed by "0 0".
        Line(corners + " " + corners + " " + corners + " 0 0");
    }

    RecordLines("Points", frame.pointRecords);
    RecordLines("Segments", frame.segmentRecords);

    Line("Keys");
    // keyCount, clamped at 0, then every position key as "T" and every rotation key as "R".
    // Rotation axes are y–z exchanged while the angle is written as it is.
    Line("0 " + std::to_string(frame.keyCount > 0 ? frame.keyCount : 0));
    Line("{");
    for (const PositionKey& key : frame.positionKeys)
        Vector("T " + std::to_string(key.time) + " ", key.x, key.y, key.z);
    for (const RotationKey& key : frame.rotationKeys) {
        const D3DXVECTOR3 axis = ExchangeYz(key.ax, key.ay, key.az);
        Line("R " + std::to_string(key.time) + " " + FloatText(axis.x) + " " + FloatText(axis.y) + " " +
             FloatText(axis.z) + " " + FloatText(key.angle));
    }
    Line("}");
    // Children are nested inside the parent's braces, so the block nesting mirrors the tree.
    for (const auto& child : frame.children)
        Object(*child, false);
    Line("}");
}

// Gives the first reason this frame cannot be written as text, or an empty string when there is
// none.
std::string KeysAndSkinProblem(const CMesh& frame, bool root)
{
    if (!frame.scaleKeys.empty())
        return "frame " + frame.name + " has scale keys, which text meshes cannot hold";
    // Unlike the binary writer, no default keys are written, so every animation frame needs its
    // own position and rotation key.
    if (frame.keyCount > static_cast<int>(frame.positionKeys.size()) ||
        frame.keyCount > static_cast<int>(frame.rotationKeys.size()))
        return "frame " + frame.name + " has fewer position or rotation keys than animation frames";
    if (frame.skinned && !root)
        return "frame " + frame.name + " is skinned but only the root can be";
    if (frame.skinned && frame.skin.size() != frame.vertices.size())
        return "the skin of frame " + frame.name + " does not run parallel to its vertices";
    // The bone names of every skin entry are checked, even on frames that are not skinned; the
    // second name may be empty but the first may not.
    for (const SkinWeight& weight : frame.skin) {
        for (const std::string* bone : {&weight.bone1Name, &weight.bone2Name})
            if (bone->size() > longestBoneName || bone->find_first_of(" \t\n") != std::string::npos)
                return "bone name \"" + *bone + "\" is not one word of at most 63 bytes";
        if (weight.bone1Name.empty())
            return "a skinned vertex of frame " + frame.name + " names no bone";
    }
    return "";
}

// Each texture file name must be at most MESH_NAME_LENGTH bytes with no whitespace; an empty name
// is allowed and is written as NONE.
bool CheckMaterials(const std::vector<TextMeshMaterial>& materials, std::string& error)
{
    for (const TextMeshMaterial& material : materials)
        if (material.textureFile.size() > MESH_NAME_LENGTH ||
            material.textureFile.find_first_of(" \t\n") != std::string::npos) {
            error = "texture file \"" + material.textureFile + "\" is not one word of at most 255 bytes";
            return false;
        }
    return true;
}

} // namespace

bool FormatTextMesh(const CMesh& root, const std::vector<TextMeshMaterial>& materials, std::string& text,
                    std::string& error)
{
    // Every check runs before `text` is cleared, so a refusal leaves it untouched; the root is
    // found by comparing addresses.
    if (!CheckFrameNames(root, error) || !CheckFiniteNumbers(root, error) || !CheckTriangles(root, error) ||
        !CheckTreeDepth(root, error) ||
        !EveryFrame(root, error, [&root](const CMesh& frame) { return KeysAndSkinProblem(frame, &frame == &root); }) ||
        !CheckMaterials(materials, error))
        return false;
    text.clear();
    TextMeshWriter writer(text);
    writer.Header(materials);
    writer.Object(root, true);
    return true;
}
