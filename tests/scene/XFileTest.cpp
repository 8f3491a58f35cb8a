// The X-file reader: frames and matrices, the mesh blocks, the material
// without texture, duplicate vertices, the animation set and files that
// stop short.
#include "MeshFiles.h"
#include "SceneTest.h"

#include "resources/Material.h"

#include <cmath>

namespace {

class XFileTest : public SceneTest {};

TEST_F(XFileTest, TheRootTakesTheFileNameAndChildrenTheirOwn)
{
    XFrame root;
    XFrame arm;
    arm.name = "Arm";
    root.children = {arm};
    bool loaded = false;
    // The root takes the file name in upper case, so Fish3.x gives FISH3.X, while children keep
    // their own names, also upper-cased.
    const auto mesh = ReadX(XFile(root), "Fish3.x", &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(mesh->name, "FISH3.X");
    ASSERT_EQ(mesh->children.size(), 1u);
    EXPECT_EQ(mesh->children[0]->name, "ARM");
    EXPECT_EQ(mesh->flags, 9);
    EXPECT_EQ(mesh->children[0]->flags, 9);
    // Every frame has a material of its own.
    EXPECT_NE(mesh->material, nullptr);
    EXPECT_NE(mesh->children[0]->material, mesh->material);
    EXPECT_EQ(materialList.size(), 2u);
    EXPECT_TRUE(Consistent(*mesh));
}

TEST_F(XFileTest, MatricesExchangeRowsAndColumns)
{
    XFrame root;
    root.matrix = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16;;";
    const auto mesh = ReadX(XFile(root));
    // The y-z exchange applies to rows and columns alike: the file's second row 5,6,7,8 becomes
    // the third row 5,7,6,8, and within each row the second and third values swap.
    const D3DXMATRIX expected(1, 3, 2, 4, 9, 11, 10, 12, 5, 7, 6, 8, 13, 15, 14, 16);
    EXPECT_EQ(mesh->matrix, expected);
}

TEST_F(XFileTest, AMatrixWithFifteenValuesFails)
{
    XFrame root;
    // With only fifteen values the load fails, and no vertex is kept.
    root.matrix = "1,0,0,0,0,1,0,0,0,0,1,0,0,0,0;;";
    bool loaded = true;
    const auto mesh = ReadX(XFile(root), "model.x", &loaded);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(mesh->vertices.empty());
}

TEST_F(XFileTest, MeshBlocksFillTheVertices)
{
    XFrame root;
    // Positions and normals get the y-z exchange, texture coordinates stay as written with no v
    // flip, and only the last value of each colour line shows, as alpha over white: 0.5 gives
    // 0x7FFFFFFF and 0 gives 0x00FFFFFF.
    root.positions = {"1;2;3;,", "4;5;6;,", "7;8;9;;"};
    root.normals = {"0;1;0;,", "0;0;1;,", "1;0;0;;"};
    root.textureCoordinates = {"0.25;0.75;,", "1;0;,", "0;1;;"};
    root.colours = {"7;0.1;0.2;0.3;0.5;;,", "1;1;1;1;1;;,", "2;1;1;1;0;;;"};
    const auto mesh = ReadX(XFile(root));
    ASSERT_EQ(mesh->vertices.size(), 3u);
    const MeshVertex& first = mesh->vertices[0];
    EXPECT_EQ(first, (MeshVertex{1, 3, 2, 0, 0, 1, 0x7FFFFFFFu, 0.25f, 0.75f}));
    EXPECT_EQ(mesh->vertices[2].diffuse, 0x00FFFFFFu);
    EXPECT_EQ(mesh->indices, (std::vector<std::uint16_t>{0, 1, 2}));
}

TEST_F(XFileTest, MaterialColoursComeFromTheirLines)
{
    XFrame root;
    // The first line becomes ambient as ARGB with its last value as alpha, so 1;0.5;0;0.5 gives
    // 0x7FFF7F00; the third line becomes specular and the fourth diffuse, each with alpha 0xFF.
    root.material = {"1;0.5;0;0.5;;", "12;", "0;1;0;;", "0;0;1;;"};
    bool loaded = false;
    const auto mesh = ReadX(XFile(root), "model.x", &loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(mesh->material->ambient, 0x7FFF7F00u);
    EXPECT_EQ(mesh->material->specular, 0xFF00FF00u);
    EXPECT_EQ(mesh->material->diffuse, 0xFF0000FFu);
}

TEST_F(XFileTest, AMaterialNamingATextureIsRejected)
{
    XFrame root;
    // A TextureFilename block inside the material makes the reader fail.
    root.material.push_back("TextureFilename {");
    root.material.push_back("\"ice.bmp\";");
    root.material.push_back("}");
    bool loaded = true;
    const auto mesh = ReadX(XFile(root), "model.x", &loaded);
    EXPECT_FALSE(loaded);
    // What came before the material stays.
    EXPECT_EQ(mesh->vertexCount, 3);
    EXPECT_TRUE(Consistent(*mesh));
}

TEST_F(XFileTest, DuplicateVerticesAreMergedAndIndicesFollow)
{
    XFrame root;
    // Positions 0 and 2 match, as do 1 and 4, with equal normals and coordinates, so five vertices
    // become three; face 2,4,3 remaps to 0,1,2, and so does face 0,1,3.
    root.positions = {"0;0;0;,", "1;0;0;,", "0;0;0;,", "0;1;0;,", "1;0;0;;"};
    root.normals = {"0;0;1;,", "0;0;1;,", "0;0;1;,", "0;0;1;,", "0;0;1;;"};
    root.textureCoordinates = {"0;0;,", "1;0;,", "0;0;,", "0;1;,", "1;0;;"};
    root.colours.clear();
    root.faces = {"3;2,4,3;,", "3;0,1,3;;"};
    const auto mesh = ReadX(XFile(root));
    EXPECT_EQ(mesh->vertexCount, 3);
    EXPECT_EQ(mesh->indices, (std::vector<std::uint16_t>{0, 1, 2, 0, 1, 2}));
    // Vertex 2 is the file's fourth position (0,1,0), which becomes y 0 and z 1 after the
    // exchange.
    EXPECT_EQ(mesh->vertices[2].y, 0.0f);
    EXPECT_EQ(mesh->vertices[2].z, 1.0f);
}

TEST_F(XFileTest, AFaceIndexPastTheVerticesStopsTheReader)
{
    XFrame root;
    // Index 3 is past the three vertices, so the first face stays and the reader stops at the
    // second.
    root.faces = {"3;0,1,2;,", "3;0,1,3;;"};
    bool loaded = true;
    const auto mesh = ReadX(XFile(root), "model.x", &loaded);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(mesh->faceCount, 1);
    EXPECT_TRUE(Consistent(*mesh));
}

TEST_F(XFileTest, WithoutAnXfFrameNothingIsRead)
{
    XFrame root;
    std::string file = XFile(root);
    // Removing the XF_ prefix from the frame name leaves no frame the reader accepts, so it fails
    // and names nothing.
    file.replace(file.find("XF_"), 3, "");
    bool loaded = true;
    const auto mesh = ReadX(file, "model.x", &loaded);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(mesh->name.empty());
    EXPECT_FALSE(CMesh().LoadX("no-such-file.x"));
}

// A key at time 0 with four values w, x, y, z = 1, 0, 0, 0, which the next tests show gives angle
// 0.
const std::string identity = "0;4;1,0,0,0;;";

TEST_F(XFileTest, AnXfTargetAnimatesTheRoot)
{
    XFrame root;
    root.name = "ROOTFRAME";
    // XAnimation takes the target, then rotation, scale and position keys; a target starting with
    // XF_ applies to the root whatever the root is named, and 1,2,3 is stored as (1, 3, 2).
    const auto mesh = ReadX(XFile(root, {XAnimation("XF_whatever", {identity}, {"0;3;1,1,1;;"}, {"0;3;1,2,3;;"})}));
    ASSERT_EQ(mesh->keyCount, 1);
    EXPECT_EQ(mesh->positionKeys[0], (PositionKey{0, 1, 3, 2}));
}

TEST_F(XFileTest, AnIdentityQuaternionGivesAngleZero)
{
    XFrame root;
    const auto mesh = ReadX(XFile(root, {XAnimation("XF_ROOT", {identity}, {}, {"0;3;0,0,0;;"})}));
    ASSERT_EQ(mesh->rotationKeys.size(), 1u);
    EXPECT_EQ(mesh->rotationKeys[0].angle, 0.0f);
}

TEST_F(XFileTest, QuaternionsBecomeAxisAndAngleAfterTheExchange)
{
    XFrame root;
    // A quarter turn about the file's y axis (w, x, y, z), unnormalised,
    // and the quaternion whose exchanged axis is exactly (-1, 0, 0).
    const float s = std::sqrt(0.5f);
    // Normalised, the first quaternion is (s, 0, s, 0); its key holds angle π/2 and axis (0, 0,
    // s), with the file's y carried to z.
    const std::string quarter = "0;4;" + std::to_string(2 * s) + ",0," + std::to_string(2 * s) + ",0;;";
    const auto mesh = ReadX(
        XFile(root, {XAnimation("XF_ROOT", {quarter, "1;4;0,-1,0,0;;"}, {}, {"0;3;0,0,0;;", "1;3;0,0,0;;"})}));
    ASSERT_EQ(mesh->rotationKeys.size(), 2u);
    const RotationKey& key = mesh->rotationKeys[0];
    EXPECT_NEAR(key.angle, std::acos(0.0f), 1e-5);
    EXPECT_NEAR(key.ax, 0.0f, 1e-6);
    EXPECT_NEAR(key.ay, 0.0f, 1e-6);
    EXPECT_NEAR(key.az, s, 1e-5);
    EXPECT_EQ(mesh->rotationKeys[1], (RotationKey{1, 0, 0, 0, 0}));
}

TEST_F(XFileTest, ChildAnimationsFindTheirFrameAndUnknownTargetsAreDropped)
{
    XFrame root;
    XFrame tail;
    tail.name = "Tail";
    root.children = {tail};
    // Targets match frame names ignoring case, so tail animates Tail; Fin names no frame, its keys
    // are dropped, and the root receives none.
    const auto mesh = ReadX(
        XFile(root, {XAnimation("tail", {identity, identity}, {"0;3;2,2,2;;"}, {"0;3;1,0,0;;", "1;3;2,0,0;;"}),
                     XAnimation("Fin", {identity}, {}, {"0;3;9,9,9;;"})}));
    EXPECT_EQ(mesh->keyCount, 0);
    const CMesh& tailFrame = *mesh->children.at(0);
    EXPECT_EQ(tailFrame.keyCount, 2);
    EXPECT_EQ(tailFrame.scaleKeys.size(), 1u);
    EXPECT_EQ(tailFrame.positionKeys[1].x, 2.0f);
}

TEST_F(XFileTest, AKeyLineWithTooFewValuesFails)
{
    XFrame root;
    bool loaded = true;
    // The rotation key declares four values but supplies only three.
    ReadX(XFile(root, {XAnimation("XF_ROOT", {"0;4;1,0,0;;"}, {}, {"0;3;0,0,0;;"})}), "model.x", &loaded);
    EXPECT_FALSE(loaded);
}

TEST_F(XFileTest, EveryTruncationLeavesAConsistentMesh)
{
    XFrame root;
    XFrame child;
    child.name = "Child";
    root.children = {child};
    const std::string file = XFile(root, {XAnimation("Child", {identity}, {}, {"0;3;1,2,3;;"})});
    // Cuts at every second byte count from 0 to the full size.
    for (std::size_t length = 0; length <= file.size(); length += 2)
        ASSERT_TRUE(Consistent(*ReadX(file.substr(0, length)))) << "cut at " << length;
}

} // namespace
