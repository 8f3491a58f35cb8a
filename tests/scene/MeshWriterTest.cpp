// The mesh writers: what each writes reads back as the mesh it came from
// (y and z exchanged once each way), and meshes a format cannot hold are
// refused with a reason.
#include "MeshFiles.h"
#include "SceneTest.h"

#include "resources/Material.h"
#include "resources/Texture.h"
#include "scene/MeshMaterials.h"
#include "tools/meshwriters/MeshWriters.h"

#include <cmath>

namespace {

// A two-level tree with distinct vertices listed in the order the triangles
// first use them, keys on the child, and a root material.
std::unique_ptr<CMesh> SampleTree(bool withScaleKeys)
{
    auto root = std::make_unique<CMesh>();
    root->name = "HULL";
    root->flags = 9;
    // The matrix is not the identity and has a translation of (3, 4, 5), so a lost or transposed
    // matrix shows.
    root->matrix = D3DXMATRIX(1, 0, 0, 0, 0, 0.5f, 0.25f, 0, 0, -0.25f, 0.5f, 0, 3, 4, 5, 1);
    // Vertices differ in position, normal and uv, so every field is checked on reading back.
    root->vertices = {{0, 0, 0, 0, 1, 0, 0xFFFFFFFF, 0, 0.25f},
                      {1, 0, 0.5f, 0, 1, 0, 0xFFFFFFFF, 1, 0.5f},
                      {0, 2, 0, 0, 0, -1, 0xFFFFFFFF, 0.5f, 1}};
    root->indices = {0, 1, 2};
    root->vertexCount = 3;
    root->faceCount = 1;
    // The root's material, the only one the binary format keeps.
    root->material = AddMeshMaterial();
    root->material->ambient = 0x102030;
    root->material->diffuse = 0x405060;
    root->material->specular = 0x708090;

    auto fin = std::make_unique<CMesh>();
    fin->name = "FIN";
    fin->flags = 9;
    fin->vertices = {{0, 0, 1, 1, 0, 0, 0xFFFFFFFF, 0.125f, 0.875f},
                     {0, 1, 1, 1, 0, 0, 0xFFFFFFFF, 0.25f, 0.75f},
                     {0, 1, 2, 1, 0, 0, 0xFFFFFFFF, 0.375f, 0.625f}};
    fin->indices = {0, 1, 2};
    fin->vertexCount = 3;
    fin->faceCount = 1;
    fin->keyCount = 2;
    // Two key groups at times 0 and 40; the second rotation is a half turn about x.
    fin->positionKeys = {{0, 1, 2, 3}, {40, -1, 0.5f, 8}};
    fin->rotationKeys = {{0, 0, 1, 0, 0.5f}, {40, 1, 0, 0, 3.14159274f}};
    // With scale keys there is just one, fewer than the two key groups.
    if (withScaleKeys)
        fin->scaleKeys = {{0, 2, 1, 1}};
    root->AddChild(std::move(fin));
    return root;
}

void ExpectSameVertices(const CMesh& read, const CMesh& written, bool keepsColour)
{
    // Sizes are asserted first so the indexing below stays within both lists; a failure ends only
    // this helper.
    ASSERT_EQ(read.vertices.size(), written.vertices.size()) << written.name;
    for (std::size_t i = 0; i < read.vertices.size(); ++i) {
        MeshVertex expected = written.vertices[i];
        // For formats that drop vertex colour, the colour read back is copied into the expected
        // vertex, so only the other fields are compared.
        if (!keepsColour)
            expected.diffuse = read.vertices[i].diffuse;
        EXPECT_EQ(read.vertices[i], expected) << written.name << " vertex " << i;
    }
    EXPECT_EQ(read.indices, written.indices) << written.name;
}

D3DXMATRIX RotationOf(const RotationKey& key)
{
    // Keys are compared as rotation matrices, because one rotation has more than one axis-angle
    // form, such as a half turn about -x and one about x.
    const D3DXVECTOR3 axis(key.ax, key.ay, key.az);
    D3DXMATRIX rotation;
    D3DXMatrixRotationAxis(&rotation, &axis, key.angle);
    return rotation;
}

void ExpectSameRotations(const std::vector<RotationKey>& read, const std::vector<RotationKey>& written)
{
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].time, written[i].time);
        const D3DXMATRIX a = RotationOf(read[i]), b = RotationOf(written[i]);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-5) << "key " << i << " at " << r << "," << c;
    }
}

class MeshWriterTest : public SceneTest {};

TEST_F(MeshWriterTest, BinaryMeshesReadBackUnchanged)
{
    const auto written = SampleTree(true);
    std::string bytes, error;
    ASSERT_TRUE(EncodeBinaryMesh(*written, bytes, error)) << error;
    const auto read = ReadBinary(bytes);

    EXPECT_EQ(read->name, "HULL");
    // The matrix is compared exactly, so the binary format must keep it bit for bit.
    EXPECT_EQ(read->matrix, written->matrix);
    ExpectSameVertices(*read, *written, true);
    EXPECT_EQ(read->material->ambient, 0x102030u);
    EXPECT_EQ(read->material->diffuse, 0x405060u);
    EXPECT_EQ(read->material->specular, 0x708090u);
    const CMesh& fin = *read->children.at(0);
    EXPECT_EQ(fin.keyCount, 2);
    EXPECT_EQ(fin.positionKeys, written->children[0]->positionKeys);
    EXPECT_EQ(fin.rotationKeys, written->children[0]->rotationKeys);
    // Each key group carries a scale key; missing ones are written as 1.
    EXPECT_EQ(fin.scaleKeys, (std::vector<ScaleKey>{{0, 2, 1, 1}, {0, 1, 1, 1}}));
}

TEST_F(MeshWriterTest, TextMeshesReadBackWithSkinRecordsAndKeys)
{
    // No scale keys, because the text writer refuses any.
    auto written = SampleTree(false);
    written->pivot = D3DXVECTOR3(1, 2, 3);
    written->children[0]->pivot = D3DXVECTOR3(0.5f, 0, -1);
    written->skinned = 1;
    // Bones are named. Vertex 1 is split between FIN and the root itself, and vertex 2 names fin
    // in lower case.
    written->skin = {{"FIN", nullptr, 1, "", nullptr, 0},
                     {"FIN", nullptr, 0.25f, "HULL", nullptr, 0.75f},
                     {"fin", nullptr, 1, "", nullptr, 0}};
    written->pointRecords = {{{1, 2, 3, 4, 5, 6, 7, 8}}};
    written->segmentRecords = {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    // The texture file exists so that the reader can load HULL.BMP by name.
    Write("Textures/HULL.BMP", Bmp(2, 2, [](int, int) { return 0xFF0000u; }));
    std::string text, error;
    // Two materials. The second gives diffuse 0.5, 0.25, 1, which reads back as 0x7F3FFF: 0.5 *
    // 255 = 127.5 becomes 0x7F, 0.25 * 255 = 63.75 becomes 0x3F, and 1 becomes 0xFF.
    ASSERT_TRUE(FormatTextMesh(*written, {{"", 1, 1, 1}, {"HULL.BMP", 0.5f, 0.25f, 1}}, text, error)) << error;
    const auto read = ReadText(text);

    EXPECT_EQ(read->name, "HULL");
    EXPECT_EQ(read->flags, 9);
    EXPECT_EQ(read->pivot, written->pivot);
    ExpectSameVertices(*read, *written, false);
    // The text format keeps no vertex colour, so each vertex reads back as 0xFFFFFFFF.
    EXPECT_EQ(read->vertices[0].diffuse, 0xFFFFFFFFu);
    ASSERT_NE(read->texture, nullptr);
    EXPECT_EQ(read->texture->name, "HULL.BMP");
    EXPECT_EQ(read->material->diffuse, 0x7F3FFFu);
    EXPECT_EQ(read->pointRecords, written->pointRecords);
    EXPECT_EQ(read->segmentRecords, written->segmentRecords);

    ASSERT_TRUE(read->skinned);
    const CMesh& fin = *read->children.at(0);
    EXPECT_EQ(read->skin[1].bone1, &fin);
    EXPECT_EQ(read->skin[1].weight1, 0.25f);
    EXPECT_EQ(read->skin[1].bone2, nullptr); // the root is no bone of itself
    EXPECT_EQ(read->skin[1].weight2, 0.75f);
    // The lower-case fin resolves to the same frame, so bone names are matched without regard to
    // case.
    EXPECT_EQ(read->skin[2].bone1, &fin);

    EXPECT_EQ(fin.pivot, written->children[0]->pivot);
    ExpectSameVertices(fin, *written->children[0], false);
    EXPECT_EQ(fin.keyCount, 2);
    EXPECT_EQ(fin.positionKeys, written->children[0]->positionKeys);
    EXPECT_EQ(fin.rotationKeys, written->children[0]->rotationKeys);
}

TEST_F(MeshWriterTest, XFilesReadBackWithKeysAsTheSameRotations)
{
    auto written = SampleTree(true);
    // A half-transparent colour on every vertex, so the X round trip must keep alpha as well.
    for (auto* frame : {written.get(), written->children[0].get()})
        for (MeshVertex& v : frame->vertices)
            v.diffuse = 0x80FFFFFF;
    std::string text, error;
    ASSERT_TRUE(FormatXFile(*written, text, error)) << error;
    // The X reader names the root after the file name passed in, not after the frame.
    const auto read = ReadX(text, "HULL.X");

    EXPECT_EQ(read->name, "HULL.X");
    EXPECT_EQ(read->matrix, written->matrix);
    ExpectSameVertices(*read, *written, true);
    // Ambient reads back with alpha 0, while diffuse and specular read back with alpha FF.
    EXPECT_EQ(read->material->ambient, 0x00102030u);
    EXPECT_EQ(read->material->diffuse, 0xFF405060u);
    EXPECT_EQ(read->material->specular, 0xFF708090u);
    const CMesh& fin = *read->children.at(0);
    EXPECT_EQ(fin.name, "FIN");
    ExpectSameVertices(fin, *written->children[0], true);
    EXPECT_EQ(fin.keyCount, 2);
    EXPECT_EQ(fin.positionKeys, written->children[0]->positionKeys);
    EXPECT_EQ(fin.scaleKeys, written->children[0]->scaleKeys);
    // X files store rotations as four numbers, w, x, y and z, so the axis and angle read back may
    // differ while the rotation is the same.
    ExpectSameRotations(fin.rotationKeys, written->children[0]->rotationKeys);
}

TEST_F(MeshWriterTest, AHalfTurnAboutMinusXSurvivesTheReader)
{
    auto written = SampleTree(false);
    CMesh& fin = *written->children[0];
    // One key group, with the position keys cut down to match.
    fin.keyCount = 1;
    fin.positionKeys.resize(1);
    // A half turn about -x: the reader may give it back about +x, and the matrix comparison
    // accepts that.
    fin.rotationKeys = {{0, -1, 0, 0, 3.14159274f}};
    std::string text, error;
    ASSERT_TRUE(FormatXFile(*written, text, error)) << error;
    const auto read = ReadX(text, "HULL.X");
    ExpectSameRotations(read->children.at(0)->rotationKeys, fin.rotationKeys);
}

// A change that spoils the sample tree, and which of the three writers must refuse it.
struct Refusal {
    const char* what;
    std::function<void(CMesh& root)> spoil;
    bool binary, text, x; // which writers refuse it
};

class MeshWriterRefusalTest : public MeshWriterTest, public testing::WithParamInterface<Refusal> {};

TEST_P(MeshWriterRefusalTest, RefusesWhatTheFormatCannotHold)
{
    auto root = SampleTree(false);
    // Each case starts from a fresh tree.
    GetParam().spoil(*root);
    std::string out, error;
    // A writer must succeed exactly when its flag is false; the error is cleared between writers,
    // so each message belongs to one writer.
    EXPECT_EQ(EncodeBinaryMesh(*root, out, error), !GetParam().binary) << error;
    error.clear();
    EXPECT_EQ(FormatTextMesh(*root, {}, out, error), !GetParam().text) << error;
    // A text refusal must also give its reason.
    if (GetParam().text) {
        EXPECT_FALSE(error.empty());
    }
    error.clear();
    EXPECT_EQ(FormatXFile(*root, out, error), !GetParam().x) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, MeshWriterRefusalTest,
    testing::Values(
        Refusal{"name_with_blank", [](CMesh& m) { m.children[0]->name = "LEFT FIN"; }, false, true, true},
        Refusal{"long_name", [](CMesh& m) { m.name = std::string(256, 'A'); }, true, true, true},
        Refusal{"index_past_vertices", [](CMesh& m) { m.indices[2] = 3; }, true, true, true},
        Refusal{"not_a_number", [](CMesh& m) { m.vertices[0].x = NAN; }, false, true, true},
        Refusal{"child_named_like_the_root", [](CMesh& m) { m.children[0]->name = "XF_FIN"; }, false, false, true},
        Refusal{"equal_vertices", [](CMesh& m) { m.vertices[1] = m.vertices[0]; }, false, false, true},
        Refusal{"scale_keys", [](CMesh& m) { m.children[0]->scaleKeys = {{}}; }, false, true, false},
        Refusal{"too_few_rotation_keys", [](CMesh& m) { m.children[0]->rotationKeys.pop_back(); }, false, true, false},
        Refusal{"skinned_child",
                [](CMesh& m) {
                    // A skinned child, although Consistent allows skin on the root alone; only the
                    // text writer refuses this.
                    m.children[0]->skinned = 1;
                    m.children[0]->skin.resize(3, SkinWeight{"HULL", nullptr, 1, "", nullptr, 0});
                },
                false, true, false}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

TEST_F(MeshWriterTest, TreesDeeperThanTheReadersFollowAreRefused)
{
    auto root = std::make_unique<CMesh>();
    root->name = "R";
    CMesh* frame = root.get();
    // MESH_MAX_DEPTH + 1 nested frames below the root, one level more than the reader keeps;
    // AddChild returns the new child, so the loop walks down.
    for (int depth = 0; depth <= MESH_MAX_DEPTH; ++depth) {
        auto child = std::make_unique<CMesh>();
        child->name = "C" + std::to_string(depth);
        frame = frame->AddChild(std::move(child));
    }
    std::string out, error;
    EXPECT_FALSE(EncodeBinaryMesh(*root, out, error));
    // Cutting everything below the first child leaves one level, which is accepted.
    root->children[0]->children.clear();
    EXPECT_TRUE(EncodeBinaryMesh(*root, out, error)) << error;
}

} // namespace
