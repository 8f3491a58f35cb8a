// The text mesh reader: header, materials, positions with the y-z exchange,
// texture coordinates, vertex sharing, skin weights, keys, nested objects
// and files that break the rules.
#include "MeshFiles.h"
#include "SceneTest.h"

#include "resources/Material.h"
#include "resources/Texture.h"
#include "resources/TextureSet.h"

namespace {

class TextMeshTest : public SceneTest {
protected:
    // Wraps one object, with the given materials ahead of it, in a complete text mesh file and
    // reads it.
    std::unique_ptr<CMesh> Read(const TextObject& object, const std::vector<TextMaterial>& materials = {})
    {
        return ReadText(TextMeshFile(materials, &object));
    }
};

TEST_F(TextMeshTest, TheSecondOfTwoMaterialsWins)
{
    Write("Textures/ICE.BMP", Bmp(4, 4, [](int, int) { return 0xFFFFFFu; }));
    // The second texture has a different size, so the width shows which file was loaded.
    Write("Textures/ROCK.BMP", Bmp(8, 8, [](int, int) { return 0x808080u; }));
    const auto mesh = ReadText(TextMeshFile({{"ICE.BMP", "1 0 0"}, {"ROCK.BMP", "0 0.5 1"}}, nullptr));

    ASSERT_NE(mesh->texture, nullptr);
    EXPECT_EQ(mesh->texture->name, "ROCK.BMP");
    EXPECT_EQ(mesh->texture->width, 8);
    ASSERT_NE(mesh->material, nullptr);
    // Colour values scale to bytes: "0 0.5 1" gives 0x00, 0x7F and 0xFF, that is 0x007FFF; ambient
    // copies diffuse, and specular comes out 0x808080 here.
    EXPECT_EQ(mesh->material->diffuse, 0x007FFFu);
    EXPECT_EQ(mesh->material->ambient, 0x007FFFu);
    EXPECT_EQ(mesh->material->specular, 0x808080u);
    EXPECT_EQ(materialList.size(), 2u);
    // Both textures are shared from then on.
    EXPECT_NE(textureMap.Find("ICE.BMP"), nullptr);
    EXPECT_EQ(textureMap.Find("ROCK.BMP"), mesh->texture);
}

TEST_F(TextMeshTest, AMissingTextureLeavesTheFrameWithout)
{
    // No texture file is written, so the lookup fails: the map gains no entry, yet the material is
    // still created.
    const auto mesh = ReadText(TextMeshFile({{"GONE.BMP", "1 1 1"}}, nullptr));
    EXPECT_EQ(mesh->texture, nullptr);
    EXPECT_EQ(textureMap.Find("GONE.BMP"), nullptr);
    EXPECT_NE(mesh->material, nullptr);
}

TEST_F(TextMeshTest, PositionsExchangeYAndZ)
{
    TextObject object;
    object.positions = {"1 2 3", "4 5 6", "7 8 9"};
    object.normals = {"0.5 0.25 0.125"};
    object.pivot = "10 20 30";
    // Each triple moves its second value to z and its third to y: position 1 2 3 gives (1, 3, 2),
    // the normal's 0.25 and 0.125 trade places, and the pivot gets the same exchange.
    const auto mesh = Read(object);
    ASSERT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->vertices[0].x, 1);
    EXPECT_EQ(mesh->vertices[0].y, 3);
    EXPECT_EQ(mesh->vertices[0].z, 2);
    EXPECT_EQ(mesh->vertices[0].ny, 0.125f);
    EXPECT_EQ(mesh->vertices[0].nz, 0.25f);
    EXPECT_EQ(mesh->pivot, D3DXVECTOR3(10, 30, 20));
    EXPECT_EQ(mesh->vertices[0].diffuse, 0xFFFFFFFFu);
}

TEST_F(TextMeshTest, TextureCoordinatesFlipV)
{
    TextObject object;
    object.textureCoordinates = {"0.25 0.75", "1 0", "0 1"};
    // v is stored as 1 - v, so 0.75 becomes 0.25, while u stays as written.
    const auto mesh = Read(object);
    ASSERT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->vertices[0].u, 0.25f);
    EXPECT_EQ(mesh->vertices[0].v, 0.25f);
}

TEST_F(TextMeshTest, CornersWithTheSameIndicesShareAVertex)
{
    TextObject object;
    object.positions = {"0 0 0", "1 0 0", "0 1 0", "1 1 0"};
    object.normals = {"0 0 1", "0 1 0"};
    // The second triangle reuses corners 1 and 2 exactly, and corner 3 with
    // another normal.
    object.triangles = {"0 1 2 0 1 2 0 0 0 0 0", "2 1 3 2 1 0 0 0 1 0 0"};
    // A corner reuses a vertex only when its position, coordinate and normal indices (the first,
    // second and third group of three) all repeat: (2,2,0) and (1,1,0) reuse vertices 2 and 1,
    // while (3,0,1) is new and becomes vertex 3.
    const auto mesh = Read(object);
    EXPECT_EQ(mesh->vertexCount, 4);
    EXPECT_EQ(mesh->faceCount, 2);
    EXPECT_EQ(mesh->indices, (std::vector<std::uint16_t>{0, 1, 2, 2, 1, 3}));
    // Normal 1 is (0, 1, 0), exchanged to (0, 0, 1).
    EXPECT_EQ(mesh->vertices[3].ny, 0.0f);
    EXPECT_EQ(mesh->vertices[3].nz, 1.0f);
    EXPECT_EQ(mesh->vertices[3].x, 1.0f);
    EXPECT_EQ(mesh->vertices[3].v, 1.0f);
}

// One triangle line with an index that is out of range, negative or missing, placed after a valid
// line.
struct BadIndex {
    const char* what;
    std::string triangle;
};

class TextMeshBadIndexTest : public TextMeshTest, public testing::WithParamInterface<BadIndex> {};

TEST_P(TextMeshBadIndexTest, LeavesTheFrameWithoutTriangles)
{
    TextObject object;
    object.triangles = {"0 1 2 0 1 2 0 0 0 0 0", GetParam().triangle};
    object.children = {TextObject{}};
    object.children[0].name = "Child";
    const auto mesh = Read(object);
    // A single bad corner drops every triangle of the frame, the valid first one included, and its
    // vertices along with them.
    EXPECT_EQ(mesh->faceCount, 0);
    EXPECT_EQ(mesh->vertexCount, 0);
    EXPECT_TRUE(Consistent(*mesh));
    // The rest of the file is still read.
    ASSERT_EQ(mesh->children.size(), 1u);
    EXPECT_EQ(mesh->children[0]->faceCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Indices, TextMeshBadIndexTest,
                         testing::Values(BadIndex{"position", "0 1 3 0 1 2 0 0 0 0 0"},
                                         BadIndex{"coordinate", "0 1 2 0 1 3 0 0 0 0 0"},
                                         BadIndex{"normal", "0 1 2 0 1 2 0 1 0 0 0"},
                                         BadIndex{"negative", "0 -1 2 0 1 2 0 0 0 0 0"},
                                         BadIndex{"missing", "0 1 2 0 1 2"}),
                         [](const testing::TestParamInfo<BadIndex>& info) { return std::string(info.param.what); });

// A header token to find in the generated file, and the text that replaces it to break that line.
struct HeaderCase {
    const char* what;
    std::string from;
    std::string to;
};

class TextMeshHeaderTest : public TextMeshTest, public testing::WithParamInterface<HeaderCase> {};

TEST_P(TextMeshHeaderTest, ABrokenHeaderFails)
{
    TextObject object;
    std::string file = TextMeshFile({}, &object);
    const auto at = file.find(GetParam().from);
    // Stops the case if the token is absent, since replace at npos would throw.
    ASSERT_NE(at, std::string::npos);
    file.replace(at, GetParam().from.size(), GetParam().to);
    bool loaded = true;
    const auto mesh = ReadText(file, &loaded);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(mesh->vertices.empty());
}

INSTANTIATE_TEST_SUITE_P(Lines, TextMeshHeaderTest,
                         testing::Values(HeaderCase{"globals", "Globals\n", "Global\n"},
                                         HeaderCase{"first_brace", "Globals\n{", "Globals\n("},
                                         HeaderCase{"closing_brace", "Version 1\n}", "Version 1\n]"},
                                         HeaderCase{"materials", "Materials", "Material"},
                                         HeaderCase{"materials_brace", "Materials 0\n{", "Materials 0\n<"}),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.what); });

TEST_F(TextMeshTest, HeaderKeywordsIgnoreCaseAndNoObjectIsFine)
{
    bool loaded = false;
    // Keywords match in any case, the lines inside Globals are skipped, and a file with no Object
    // section still loads, leaving the mesh empty.
    const auto mesh = ReadText("GLOBALS\n{\nanything\n}\nmaterials 0\n{\n}\n", &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(mesh->vertices.empty());
    EXPECT_FALSE(mesh->LoadText("no-such-file.txt"));
}

TEST_F(TextMeshTest, KeysExchangeYAndZAndNeedEnoughOfBothKinds)
{
    TextObject object;
    object.keyCount = 2;
    // T lines are position keys, R lines are rotation keys, and lines with other letters are
    // skipped; positions and rotation axes get the y-z exchange, so T 40 4 5 6 gives (40, 4, 6,
    // 5).
    object.keys = {"T 0 1 2 3", "R 0 0 0 1 0.5", "T 40 4 5 6", "S ignored", "R 40 1 0 0 0.25"};
    auto mesh = Read(object);
    ASSERT_EQ(mesh->keyCount, 2);
    EXPECT_EQ(mesh->positionKeys[1], (PositionKey{40, 4, 6, 5}));
    EXPECT_EQ(mesh->rotationKeys[0], (RotationKey{0, 0, 1, 0, 0.5f}));

    // Three keys are declared but only two of each kind exist, so every key is discarded and the
    // count drops to 0 rather than a partial list being kept.
    object.keyCount = 3;
    mesh = Read(object);
    EXPECT_EQ(mesh->keyCount, 0);
    EXPECT_TRUE(mesh->positionKeys.empty());
    EXPECT_TRUE(Consistent(*mesh));
}

TEST_F(TextMeshTest, PointAndSegmentRecordsAreKept)
{
    TextObject object;
    // Point lines hold eight values and segment lines twelve, and each record keeps all of them.
    object.points = {"1 2 3 4 5 6 7 8"};
    object.segments = {"1 2 3 4 5 6 7 8 9 10 11 12", "0 0 0 0 0 0 0 0 0 0 0 1"};
    const auto mesh = Read(object);
    ASSERT_EQ(mesh->pointRecords.size(), 1u);
    EXPECT_EQ(mesh->pointRecords[0].values[7], 8.0f);
    ASSERT_EQ(mesh->segmentRecords.size(), 2u);
    EXPECT_EQ(mesh->segmentRecords[1].values[11], 1.0f);
}

TEST_F(TextMeshTest, ChildrenNestTakeUpperCaseNamesAndTheParentsTexture)
{
    Write("Textures/FUR.BMP", Bmp(2, 2, [](int, int) { return 0xFFFFFFu; }));
    TextObject root;
    root.name = "Body";
    root.flags = 3;
    TextObject arm;
    arm.name = "Left Arm";
    TextObject hand;
    hand.name = "hand";
    arm.children = {hand};
    root.children = {arm, TextObject{}};
    const auto mesh = Read(root, {{"FUR.BMP", "1 1 1"}});

    // Frame names are stored in upper case, spaces included.
    EXPECT_EQ(mesh->name, "BODY");
    EXPECT_EQ(mesh->flags, 3);
    ASSERT_EQ(mesh->children.size(), 2u);
    CMesh& leftArm = *mesh->children[0];
    EXPECT_EQ(leftArm.name, "LEFT ARM");
    ASSERT_EQ(leftArm.children.size(), 1u);
    EXPECT_EQ(leftArm.children[0]->name, "HAND");
    // The nested hand shares the root's texture pointer, while the arm has no material of its own.
    EXPECT_EQ(leftArm.children[0]->texture, mesh->texture);
    EXPECT_NE(mesh->texture, nullptr);
    EXPECT_EQ(leftArm.material, nullptr);
    // FindFrame compares names ignoring case; a name starting with xf_, in any case, returns the
    // frame the search starts from, whatever follows the prefix.
    EXPECT_EQ(mesh->FindFrame("left arm"), &leftArm);
    EXPECT_EQ(mesh->FindFrame("xf_anything"), mesh.get());
    EXPECT_EQ(leftArm.FindFrame("Xf_root"), &leftArm);
    EXPECT_EQ(mesh->FindFrame("missing"), nullptr);
    EXPECT_TRUE(Consistent(*mesh));
}

TextObject SkinnedRoot()
{
    TextObject root;
    root.name = "Skin";
    // Each position carries a bone count followed by that many name-weight pairs; the names differ
    // in case from the children they refer to.
    root.positions = {"0 0 0 1 upper 1", "1 0 0 2 Upper 0.5 LOWER 0.5", "0 1 0 1 lower 1"};
    TextObject upper, lower;
    upper.name = "Upper";
    lower.name = "Lower";
    root.children = {upper, lower};
    return root;
}

TEST_F(TextMeshTest, BoneWeightsMakeTheRootSkinnedAndFindTheirBones)
{
    const auto mesh = Read(SkinnedRoot());
    ASSERT_TRUE(mesh->skinned);
    ASSERT_EQ(mesh->skin.size(), mesh->vertices.size());
    const CMesh* upper = mesh->children[0].get();
    const CMesh* lower = mesh->children[1].get();
    // Bones are found among the children by name, ignoring case; a vertex with one bone has a null
    // second bone with weight 0, and the stored names keep their file spelling, as with LOWER
    // here.
    EXPECT_EQ(mesh->skin[0].bone1, upper);
    EXPECT_EQ(mesh->skin[0].bone2, nullptr);
    EXPECT_EQ(mesh->skin[0].weight2, 0.0f);
    EXPECT_EQ(mesh->skin[1].bone1, upper);
    EXPECT_EQ(mesh->skin[1].bone2, lower);
    EXPECT_EQ(mesh->skin[1].weight1, 0.5f);
    EXPECT_EQ(mesh->skin[1].bone2Name, "LOWER");
    EXPECT_EQ(mesh->skin[2].bone1, lower);
    EXPECT_FALSE(mesh->children[0]->skinned);
}

TEST_F(TextMeshTest, APositionWithoutWeightsLeavesTheRootUnskinned)
{
    TextObject root = SkinnedRoot();
    // One position without weights is enough to leave the whole root without a skin.
    root.positions[2] = "0 1 0";
    const auto mesh = Read(root);
    EXPECT_FALSE(mesh->skinned);
    EXPECT_TRUE(mesh->skin.empty());
}

TEST_F(TextMeshTest, SkinRunsParallelToSharedVertices)
{
    TextObject root = SkinnedRoot();
    // Both triangles use the same three corners, so sharing keeps three vertices, the skin stays
    // one entry per vertex, and vertex 2 keeps the bone name of position 2 as written.
    root.triangles = {"0 1 2 0 1 2 0 0 0 0 0", "2 1 0 2 1 0 0 0 0 0 0"};
    const auto mesh = Read(root);
    EXPECT_EQ(mesh->vertexCount, 3);
    EXPECT_EQ(mesh->skin.size(), 3u);
    EXPECT_EQ(mesh->skin[2].bone1Name, "lower");
}

TEST_F(TextMeshTest, CrLfFilesReadLikeLfFiles)
{
    TextObject object;
    object.positions = {"1 2 3", "4 5 6", "7 8 9"};
    std::string file = TextMeshFile({}, &object);
    // Every \n becomes \r\n; the name must still read BOX, so no \r ends up in it.
    std::string crlf;
    for (char c : file)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto mesh = ReadText(crlf);
    EXPECT_EQ(mesh->faceCount, 1);
    EXPECT_EQ(mesh->name, "BOX");
}

TEST_F(TextMeshTest, EveryTruncationLeavesAConsistentMesh)
{
    TextObject root = SkinnedRoot();
    root.keyCount = 1;
    root.keys = {"T 0 1 2 3", "R 0 0 0 1 0.5"};
    root.points = {"1 2 3 4 5 6 7 8"};
    const std::string file = TextMeshFile({{"NONE", "1 1 1"}}, &root);
    // Cuts the file at every byte count from 0 to its full size, so every line and every partial
    // token becomes the end of a file once.
    for (std::size_t length = 0; length <= file.size(); ++length)
        ASSERT_TRUE(Consistent(*ReadText(file.substr(0, length)))) << "cut at " << length;
}

struct EndInTriangles {
    const char* what;
    std::vector<std::string> triangles;
    std::size_t linesKept;
    int faceCount;
    int vertexCount;
};

class TextMeshEndInTrianglesTest : public TextMeshTest, public testing::WithParamInterface<EndInTriangles> {};

// The file ends with the last kept line of a longer Triangles list (without
// its line end, which would read as one more, empty line): the lines read
// are kept (or the whole list dropped for a bad corner) with the counts and
// the skin matching them.
TEST_P(TextMeshEndInTrianglesTest, KeepsAConsistentFrame)
{
    TextObject root = SkinnedRoot();
    root.triangles = GetParam().triangles;
    const std::string file = TextMeshFile({}, &root);
    // Starting at the Triangles line, each pass moves past one more line end: three cover that
    // line and the two after it, then one more for each kept triangle line.
    std::size_t end = file.find("Triangles\n");
    for (std::size_t line = 0; line < 3 + GetParam().linesKept; ++line)
        end = file.find('\n', end) + 1;
    // end - 1 drops the final line end, so no empty line follows the last kept triangle.
    const auto mesh = ReadText(file.substr(0, end - 1));
    EXPECT_TRUE(Consistent(*mesh));
    EXPECT_EQ(mesh->faceCount, GetParam().faceCount);
    EXPECT_EQ(mesh->vertexCount, GetParam().vertexCount);
}

// OneOfTwo ends after the first triangle, giving one face over three vertices; AfterABadCorner
// ends after the out-of-range second line, so the whole list is dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, TextMeshEndInTrianglesTest,
    testing::Values(
        EndInTriangles{"OneOfTwo", {"0 1 2 0 1 2 0 0 0 0 0", "2 1 0 2 1 0 0 0 0 0 0"}, 1, 1, 3},
        EndInTriangles{"AfterABadCorner", {"0 1 2 0 1 2 0 0 0 0 0", "0 1 7 0 1 2 0 0 0 0 0", "0 1 2"}, 2, 0, 0}),
    [](const testing::TestParamInfo<EndInTriangles>& info) { return std::string(info.param.what); });

TEST_F(TextMeshTest, HugeCountsReadOnlyWhatTheFileHolds)
{
    std::string file = TextMeshFile({}, nullptr);
    bool loaded = false;
    // The object states a count of 2000000000 with a single line after it; reading stops at the
    // file's end, the load still succeeds and no vertices are kept.
    auto mesh = ReadText(file + "Object A\n{\n\n1\n0 0 0\n2000000000\n\n1 2 3\n", &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(Consistent(*mesh));
    EXPECT_TRUE(mesh->vertices.empty());

    // 11 is the length of "Materials 0"; the declared material count becomes huge with no material
    // lines behind it, and the file still loads without a material.
    file.replace(file.find("Materials 0"), 11, "Materials 2000000000");
    mesh = ReadText(file, &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(mesh->material, nullptr);
}

} // namespace
