// The shaped primitives face outwards with smooth normals, and the node
// tree's keys turn into the frame matrices the game's model builds.
#include "support/CaseName.h"
#include "tools/databuilder/models/geometry/ModelTree.h"
#include "tools/databuilder/models/geometry/Shapes.h"

#include "resources/Material.h"
#include "scene/Mesh.h"
#include "tools/meshwriters/MeshWriters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace {

// Plain three-component dot product, used to tell which side of a surface a vector points to.
float Dot(const D3DXVECTOR3& a, const D3DXVECTOR3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct ShapeCase {
    const char* name;
    // Every triangle's centroid minus this point serves as the outward direction, so it must lie
    // inside the shape.
    D3DXVECTOR3 inside; // a point the whole shape wraps around
    // Fills the given builder with the shape; each test calls it on a fresh builder.
    std::function<void(MeshBuilder&)> build;
};

// Prints a case by its name so failures and parameter listings stay readable.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeTest : public testing::TestWithParam<ShapeCase> {};

D3DXVECTOR3 At(const MeshVertex& v) { return {v.x, v.y, v.z}; }
D3DXVECTOR3 NormalOf(const MeshVertex& v) { return {v.nx, v.ny, v.nz}; }

TEST_P(ShapeTest, TrianglesAndNormalsFaceAwayFromTheInside)
{
    MeshBuilder mesh;
    GetParam().build(mesh);
    // Guards against an empty or degenerate shape passing the per-triangle loop trivially.
    ASSERT_GT(mesh.TriangleCount(), 8);
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    // Indices are read as consecutive triples, one triangle each.
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const D3DXVECTOR3 a = At(v[idx[t]]), b = At(v[idx[t + 1]]), c = At(v[idx[t + 2]]);
        // The renderer keeps triangles whose cross(b - a, c - a) points at the viewer.
        const D3DXVECTOR3 face = Cross(b - a, c - a);
        const D3DXVECTOR3 out = (a + b + c) * (1.0f / 3.0f) - GetParam().inside;
        // A positive dot between the face's cross product and the outward direction means the
        // winding faces away from the inside.
        EXPECT_GT(Dot(face, out), 0) << "triangle " << t / 3 << " faces inwards";
        // Each corner's stored normal must lean the same way as its triangle's face, so lighting
        // and culling agree.
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(Dot(NormalOf(v[idx[t + k]]), face), 0) << "a corner normal of triangle " << t / 3;
    }
}

TEST_P(ShapeTest, NormalsAreUnitAndEqualWhereSeamsMeet)
{
    MeshBuilder mesh;
    GetParam().build(mesh);
    // Positions are rounded to hundredths so duplicated seam vertices share a key: x of 1.004 and
    // 1.0 both become 100.
    std::map<std::tuple<long, long, long>, D3DXVECTOR3> seen;
    for (const MeshVertex& vertex : mesh.Vertices()) {
        EXPECT_NEAR(Length(NormalOf(vertex)), 1.0f, 1e-4f);
        const auto key = std::make_tuple(std::lround(vertex.x * 100), std::lround(vertex.y * 100),
                                         std::lround(vertex.z * 100));
        // emplace keeps the first normal stored at a position; a later vertex there is compared
        // against it.
        const auto [found, fresh] = seen.emplace(key, NormalOf(vertex));
        // A dot above 0.999 between unit normals means they are under about 2.6 degrees apart.
        if (!fresh)
            EXPECT_GT(Dot(found->second, NormalOf(vertex)), 0.999f)
                << "a seam shows at " << vertex.x << "," << vertex.y << "," << vertex.z;
    }
}

TEST_P(ShapeTest, TextureCoordinatesStayInTheirArea)
{
    MeshBuilder mesh;
    GetParam().build(mesh);
    for (const MeshVertex& vertex : mesh.Vertices()) {
        EXPECT_GE(vertex.u, 0.25f);
        EXPECT_LE(vertex.u, 0.5f);
        EXPECT_GE(vertex.v, 0.5f);
        EXPECT_LE(vertex.v, 1.0f);
    }
}

const Surface area{{0.25f, 0.5f, 0.5f, 1.0f}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    testing::Values(
        ShapeCase{"ellipsoid",
                  {1, 2, 3},
                  [](MeshBuilder& m) {
                      AddEllipsoid(m, {1, 2, 3}, {4, 2, 3}, {12, 8}, area);
                  }},
        ShapeCase{"turned_ellipsoid",
                  {0, 0, 0},
                  [](MeshBuilder& m) {
                      const D3DXMATRIX turn = Turn(0.4f, 1.0f, -0.3f);
                      AddEllipsoid(m, {0, 0, 0}, {1, 5, 2}, {10, 6}, area, &turn);
                  }},
        ShapeCase{"limb",
                  {0, 3, 1},
                  [](MeshBuilder& m) {
                      // The inside point (0, 3, 1) is the midpoint of the limb's two ends.
                      AddLimb(m, {0, 0, 0}, {0, 6, 2}, 1.5f, 0.8f, {8, 6}, area);
                  }},
        ShapeCase{"flat_limb",
                  {0, 0, 0},
                  [](MeshBuilder& m) {
                      AddLimb(m, {-3, 0, 0}, {3, 0, 0}, 1, 1, {8, 4}, area);
                  }},
        ShapeCase{"cone",
                  {0, 1, 0},
                  [](MeshBuilder& m) {
                      // The inside point sits on the cone's axis, one unit above its base centre.
                      AddCone(m, {0, 0, 0}, {0, 5, 0}, 2, {8, 3}, area);
                  }},
        ShapeCase{"loft",
                  {0, 5, 0},
                  [](MeshBuilder& m) {
                      // The inside point (0, 5, 0) lies on the axis between the top ring at height
                      // 9 and the bottom at 0.
                      AddLoft(m, {{{0, 9, 0}, 1, 1}, {{0, 6, 0}, 3, 2, 0.5f}, {{0, 2, 0}, 4, 3}, {{0, 0, 0}, 2, 2}}, 12,
                              area);
                  }},
        ShapeCase{"lathe",
                  {0, 0, -2},
                  [](MeshBuilder& m) {
                      // The lathe turns about the axis from (0, 0, 0) to (0, 0, -4); the inside
                      // point is that axis's midpoint.
                      AddLathe(m, {0, 0, 0}, {0, 0, -4}, {{0, 0}, {0.5f, 2}, {3, 1.5f}, {4, 0}}, 9, area);
                  }}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return CaseNameOf(info.param.name); });

TEST(MeshBuilder, RingNormalsPointAwayFromItsTube)
{
    MeshBuilder mesh;
    AddTorus(mesh, {1, 2, 3}, 5, 4, 1, {12, 6}, area);
    ASSERT_GT(mesh.TriangleCount(), 100);
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const D3DXVECTOR3 a = At(v[idx[t]]), b = At(v[idx[t + 1]]), c = At(v[idx[t + 2]]);
        const D3DXVECTOR3 middle = (a + b + c) * (1.0f / 3.0f) - D3DXVECTOR3(1, 2, 3);
        // The nearest point of the tube's centre line lies on the ellipse in the plane y = 0.
        const float angle = std::atan2(middle.z / 4, middle.x / 5);
        const D3DXVECTOR3 out = middle - D3DXVECTOR3(5 * std::cos(angle), 0, 4 * std::sin(angle));
        // A single inside point cannot work for a ring, so each triangle is tested against its own
        // nearby centre-line point.
        EXPECT_GT(Dot(Cross(b - a, c - a), out), 0) << "triangle " << t / 3;
    }
}

TEST(MeshBuilder, AppendedMirrorKeepsTrianglesFacingOut)
{
    MeshBuilder limb;
    AddLimb(limb, {1, 0, 0}, {4, 0, 0}, 1, 1, {8, 4}, area);
    MeshBuilder both;
    D3DXMATRIX mirror;
    D3DXMatrixScaling(&mirror, -1, 1, 1);
    // Scaling x by -1 reverses a triangle's winding; Append must restore it so the mirrored limb,
    // now spanning x -4 to -1, still faces out from its centre at -2.5.
    both.Append(limb, mirror);
    const auto& v = both.Vertices();
    const auto& idx = both.Indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const D3DXVECTOR3 a = At(v[idx[t]]), b = At(v[idx[t + 1]]), c = At(v[idx[t + 2]]);
        const D3DXVECTOR3 out = (a + b + c) * (1.0f / 3.0f) - D3DXVECTOR3(-2.5f, 0, 0);
        EXPECT_GT(Dot(Cross(b - a, c - a), out), 0);
        EXPECT_GT(Dot(NormalOf(v[idx[t]]), out), 0);
    }
}

// Keys at 10 (rest) and 20 (raised by 10): 15 lies halfway and gives 5, 12 gives under the linear
// 2, and times before 10 or after 20 hold the nearest key.
TEST(Timeline, EasesBetweenKeysAndHoldsOutside)
{
    Timeline timeline;
    JointPose raised;
    raised.shift = {0, 10, 0};
    timeline.Key(10, {});
    timeline.Key(20, {{"arm", raised}});
    EXPECT_FLOAT_EQ(timeline.Sample("arm", 0).shift.y, 0);
    EXPECT_FLOAT_EQ(timeline.Sample("arm", 15).shift.y, 5);
    EXPECT_LT(timeline.Sample("arm", 12).shift.y, 2); // eased: slow at the start
    EXPECT_FLOAT_EQ(timeline.Sample("arm", 20).shift.y, 10);
    EXPECT_FLOAT_EQ(timeline.Sample("arm", 99).shift.y, 10);
    EXPECT_TRUE(timeline.Moves("arm"));
    // A joint never given a pose in any key does not count as moving.
    EXPECT_FALSE(timeline.Moves("leg"));
}

// The matrix the game's model makes from key i: scaling, then the rotation
// about the key's axis, then the translation.
D3DXMATRIX KeyMatrix(const CMesh& frame, int i)
{
    D3DXMATRIX s, r, t;
    const ScaleKey& sk = frame.scaleKeys[static_cast<std::size_t>(i)];
    const RotationKey& rk = frame.rotationKeys[static_cast<std::size_t>(i)];
    const PositionKey& pk = frame.positionKeys[static_cast<std::size_t>(i)];
    const D3DXVECTOR3 axis(rk.ax, rk.ay, rk.az);
    D3DXMatrixScaling(&s, sk.sx, sk.sy, sk.sz);
    D3DXMatrixRotationAxis(&r, &axis, rk.angle);
    D3DXMatrixTranslation(&t, pk.x, pk.y, pk.z);
    // With row vectors, s * r * t applies the scaling first, then the rotation, then the
    // translation.
    return s * r * t;
}

TEST(ModelTree, KeysPlaceEachNodeAsItsPoseSays)
{
    ModelNode root("THING.OBG", {0, 0, 0});
    ModelNode& arm = root.Add("ARM", {2, 3, 0});
    AddLimb(arm.mesh, {0, 0, 0}, {0, -4, 0}, 1, 1, {6, 4}, area);
    root.Add("STILL", {0, 1, 0});

    Timeline timeline;
    JointPose swung;
    swung.turn = {0.6f, 0.3f, -0.9f};
    swung.shift = {0, 1, 0};
    swung.stretch = {1, 1.5f, 1};
    timeline.Key(0, {});
    timeline.Key(4, {{"ARM", swung}});

    CGMaterial material;
    // Five keys are sampled; only ARM changes between them, so only its frame should carry keys.
    const std::unique_ptr<CMesh> mesh = BuildMesh(root, timeline, 5, &material);
    ASSERT_EQ(mesh->children.size(), 2u);
    const CMesh& built = *mesh->children[0];
    EXPECT_EQ(built.keyCount, 5);
    EXPECT_EQ(mesh->keyCount, 0);
    EXPECT_EQ(mesh->children[1]->keyCount, 0);
    // Row 3, column 1 is the y translation: STILL keeps its fixed offset of 1 in its plain matrix.
    EXPECT_FLOAT_EQ(mesh->children[1]->matrix(3, 1), 1);

    D3DXMATRIX s, t;
    D3DXMatrixScaling(&s, 1, 1.5f, 1);
    // ARM's offset (2, 3, 0) plus the pose's shift (0, 1, 0) gives the translation at key 4.
    D3DXMatrixTranslation(&t, 2, 4, 0);
    const D3DXMATRIX expected = s * Turn(0.6f, 0.3f, -0.9f) * t;
    const D3DXMATRIX actual = KeyMatrix(built, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), 1e-5f) << r << "," << c;
    const D3DXMATRIX rest = KeyMatrix(built, 0);
    EXPECT_NEAR(rest(0, 0), 1, 1e-6f);
    // Key 0 is the rest pose: unit scale and the unshifted offset, y of 3.
    EXPECT_NEAR(rest(3, 1), 3, 1e-6f);
}

TEST(ModelTree, EncodedModelReadsBackWithItsFramesAndKeys)
{
    ModelNode root("THING.OBG", {0, 0, 0});
    AddEllipsoid(root.mesh, {0, 5, 0}, {3, 5, 3}, {8, 6}, area);
    ModelNode& head = root.Add("HEAD", {0, 10, 0});
    AddEllipsoid(head.mesh, {0, 2, 0}, {2, 2, 2}, {8, 6}, area);
    Timeline timeline;
    timeline.Key(0, {{"THING.OBG", {}}, {"HEAD", {}}});

    // Encodes seven keys and three colours; the read-back material's diffuse is checked against
    // the second of them.
    const std::string bytes = EncodeModel(root, timeline, 7, {0x102030, 0x405060, 0x708090});
    CMesh read;
    read.LoadBinaryBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(read.name, "THING.OBG");
    EXPECT_EQ(read.keyCount, 7);
    EXPECT_EQ(read.faceCount, root.mesh.TriangleCount());
    ASSERT_EQ(read.children.size(), 1u);
    EXPECT_EQ(read.children[0]->name, "HEAD");
    EXPECT_EQ(read.children[0]->keyCount, 7);
    ASSERT_NE(read.material, nullptr);
    EXPECT_EQ(read.material->diffuse, 0x405060u);
    // A node's TriangleCount spans its subtree, here the root's mesh plus HEAD's.
    EXPECT_EQ(root.TriangleCount(), root.mesh.TriangleCount() + head.mesh.TriangleCount());
}

} // namespace
