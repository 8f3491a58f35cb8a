/*
 * Builders that turn test data into mesh files as text or bytes: the text mesh format, DirectX X
 * files, little-endian binary fields and 24-bit BMPs, plus the Consistent check. TextObject and
 * XFrame each render themselves and then recurse into their children, so a tree of defaults
 * becomes one nested file; TextMeshFile and XFile wrap the root in the file's header. Bytes
 * appends fields in call order and its methods chain, so a binary record reads left to right as
 * written. Consistent walks the tree depth first and reports the first broken promise.
 */
#include "MeshFiles.h"

#include <bit>

namespace {

// Each string becomes one line; an empty list adds nothing, and the section's count is then 0.
void Lines(std::string& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out += line + "\n";
}

} // namespace

std::string TextObject::Text(bool root) const
{
    std::string out = "Object " + name + "\n{\n";
    // Only the outermost object is marked Root; children are written with root = false.
    if (root)
        out += "Root\n";
    // Flags and pivot take one line each; the position count comes before its label, whereas every
    // later section puts its label first.
    out += std::to_string(flags) + "\n" + pivot + "\n";
    out += std::to_string(positions.size()) + "\nPositions\n";
    Lines(out, positions);
    out += "Coordinates\n" + std::to_string(textureCoordinates.size()) + "\n{\n";
    Lines(out, textureCoordinates);
    out += "Normals\n" + std::to_string(normals.size()) + "\n{\n";
    Lines(out, normals);
    out += "Triangles\n" + std::to_string(triangles.size()) + "\n{\n";
    Lines(out, triangles);
    out += "Points\n" + std::to_string(points.size()) + "\n{\n";
    Lines(out, points);
    out += "Segments\n" + std::to_string(segments.size()) + "\n{\n";
    Lines(out, segments);
    // The key line carries 0 and then keyCount, which need not match the number of key lines
    // given.
    out += "Keys\n0 " + std::to_string(keyCount) + "\n{\n";
    Lines(out, keys);
    out += "}\n";
    // Children are written inside the parent's braces, before its closing one.
    for (const TextObject& child : children)
        out += child.Text(false);
    return out + "}\n";
}

std::string TextMeshFile(const std::vector<TextMaterial>& materials, const TextObject* root)
{
    // Each material is a texture name followed by map, Phong, its rgb line and 0.5.
    std::string out = "Globals\n{\nVersion 1\n}\nMaterials " + std::to_string(materials.size()) + "\n{\n";
    for (const TextMaterial& material : materials)
        out += "Material\n{\n" + material.texture + " map\nPhong\n" + material.rgb + "\n0.5\n}\n";
    out += "}\n";
    // A null root gives a file with materials only.
    if (root)
        out += root->Text();
    return out;
}

std::string XFrame::Text(bool root) const
{
    // Only the root frame's name gets the XF_ prefix, so Body becomes XF_Body; children keep their
    // names.
    std::string out = "Frame " + std::string(root ? "XF_" : "") + name + " {\n";
    out += "FrameTransformMatrix {\n" + matrix + "\n}\n";
    // The mesh is named after its frame with Mesh appended.
    out += "Mesh " + name + "Mesh {\n" + std::to_string(positions.size()) + ";\n";
    Lines(out, positions);
    out += std::to_string(faces.size()) + ";\n";
    Lines(out, faces);
    out += "MeshNormals {\n" + std::to_string(normals.size()) + ";\n";
    Lines(out, normals);
    // MeshNormals repeats the face list as its normal indices.
    out += std::to_string(faces.size()) + ";\n";
    Lines(out, faces);
    out += "}\nMeshTextureCoords {\n" + std::to_string(textureCoordinates.size()) + ";\n";
    Lines(out, textureCoordinates);
    out += "}\nMeshVertexColors {\n" + std::to_string(colours.size()) + ";\n";
    Lines(out, colours);
    // One material used by one face, face 0, which fits only the one-triangle default.
    out += "}\nMeshMaterialList {\n1;\n1;\n0;;\nMaterial {\n";
    Lines(out, material);
    // The vertex duplication indices are fixed for three vertices, each its own original.
    out += "}\n}\nVertexDuplicationIndices {\n3;\n3;\n0,\n1,\n2;\n}\n}\n";
    for (const XFrame& child : children)
        out += child.Text(false);
    return out + "}\n";
}

std::string XAnimation(const std::string& target, const std::vector<std::string>& rotations,
                       const std::vector<std::string>& scales, const std::vector<std::string>& positions)
{
    std::string out = "Animation {\n";
    int type = 0;
    // Key types follow the order of the lists: 0 for rotations, 1 for scales, 2 for positions.
    for (const auto* keys : {&rotations, &scales, &positions}) {
        out += "AnimationKey {\n" + std::to_string(type++) + ";\n" + std::to_string(keys->size()) + ";\n";
        Lines(out, *keys);
        out += "}\n";
    }
    // The target frame is referenced by name inside braces.
    return out + "{ " + target + " }\n}\n";
}

std::string XFile(const XFrame& root, const std::vector<std::string>& animations)
{
    std::string out = "xof 0303txt 0032\n" + root.Text();
    // The AnimationSet block is left out when no animation is given.
    if (!animations.empty()) {
        out += "AnimationSet Default {\n";
        for (const std::string& animation : animations)
            out += animation;
        out += "}\n";
    }
    return out;
}

Bytes& Bytes::U32(std::uint32_t value)
{
    // Least significant byte first: 0x112233 is stored as 33 22 11 00.
    for (int shift = 0; shift < 32; shift += 8)
        data.push_back(static_cast<char>(value >> shift & 0xFF));
    return *this;
}

// The cast keeps the bit pattern, so -1 writes FF FF FF FF.
Bytes& Bytes::I32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }
// The float's bits are stored unchanged: 1.0f is 0x3F800000 and is written 00 00 80 3F.
Bytes& Bytes::F32(float value) { return U32(std::bit_cast<std::uint32_t>(value)); }

Bytes& Bytes::U16(std::uint16_t value)
{
    data.push_back(static_cast<char>(value & 0xFF));
    data.push_back(static_cast<char>(value >> 8));
    return *this;
}

Bytes& Bytes::Name(const std::string& name)
{
    // The length goes first as a 32-bit field, then the characters with no terminator.
    I32(static_cast<std::int32_t>(name.size()));
    data += name;
    return *this;
}

Bytes& Bytes::Identity()
{
    // Indices 0, 5, 10 and 15 form the diagonal of a row-major 4x4, and only they are set to 1.
    for (int i = 0; i < 16; ++i)
        F32(i % 5 == 0 ? 1.0f : 0.0f);
    return *this;
}

::testing::AssertionResult Consistent(const CMesh& frame)
{
    if (frame.vertexCount != static_cast<int>(frame.vertices.size()))
        return ::testing::AssertionFailure() << frame.name << ": vertexCount " << frame.vertexCount << " for "
                                             << frame.vertices.size() << " vertices";
    // Indices must come in whole triangles, and faceCount must equal the number of triangles.
    if (frame.faceCount != static_cast<int>(frame.indices.size() / 3) || frame.indices.size() % 3 != 0)
        return ::testing::AssertionFailure()
               << frame.name << ": faceCount " << frame.faceCount << " for " << frame.indices.size() << " indices";
    for (std::uint16_t index : frame.indices)
        if (index >= frame.vertices.size())
            return ::testing::AssertionFailure() << frame.name << ": index " << index << " past the vertices";
    // Only the position keys are checked against keyCount.
    if (frame.keyCount < 0 || frame.keyCount > static_cast<int>(frame.positionKeys.size()))
        return ::testing::AssertionFailure() << frame.name << ": keyCount " << frame.keyCount << " for "
                                             << frame.positionKeys.size() << " position keys";
    // A skinned frame must be the root and hold one weight per vertex.
    if (frame.skinned && (frame.parent || frame.skin.size() != frame.vertices.size()))
        return ::testing::AssertionFailure() << frame.name << ": skin not parallel to the root's vertices";
    for (const auto& child : frame.children) {
        if (child->parent != &frame)
            return ::testing::AssertionFailure() << child->name << ": parent link does not match the tree";
        // Recursion stops at the first failing child and returns its message.
        if (auto result = Consistent(*child); !result)
            return result;
    }
    return ::testing::AssertionSuccess();
}

std::string Bmp(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour)
{
    // Rows are padded to a multiple of 4 bytes: width 2 gives 6 bytes rounded up to 8, and width
    // 16 gives 48.
    const int rowBytes = (width * 3 + 3) & ~3;
    Bytes out;
    out.data = "BM";
    // File header: total size, two zero reserved fields, and pixel data at offset 54, after the
    // 14-byte file header and the 40-byte info header.
    out.U32(static_cast<std::uint32_t>(54 + rowBytes * height)).U32(0).U32(54);
    // Info header: its size of 40, a positive height so rows run bottom up, one plane, 24 bits, no
    // compression and the pixel data size.
    out.U32(40).I32(width).I32(height).U16(1).U16(24).U32(0).U32(static_cast<std::uint32_t>(rowBytes * height));
    out.U32(2835).U32(2835).U32(0).U32(0);
    // Rows bottom up, pixels blue, green, red.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            row += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8 & 0xFF), static_cast<char>(c >> 16 & 0xFF)};
        }
        // Zero bytes fill each row out to the padded width.
        row.resize(static_cast<std::size_t>(rowBytes), '\0');
        out.data += row;
    }
    return out.data;
}
