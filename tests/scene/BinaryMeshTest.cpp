// The binary mesh reader: field order, keys, the root-only material,
// children, the archive and disk sources, and files that lie about counts.
#include "MeshFiles.h"
#include "SceneTest.h"

#include "resources/Archives.h"
#include "resources/Material.h"
#include "tools/resourcewriters/FolderFileWriter.h"

namespace {

// A frame record up to its key count: one triangle of three vertices.
Bytes& TriangleFrame(Bytes& out, const std::string& name)
{
    // Each frame record starts with its length-prefixed name, a 16-float matrix and the vertex
    // count; this returns after the indices, where the caller appends the key count.
    out.Name(name).Identity().I32(3);
    for (int v = 0; v < 3; ++v) {
        // Positions are v, 2v and 3v, so vertex 2 is (2, 4, 6), the value checked in
        // ValuesAreTakenAsStored.
        out.F32(float(v)).F32(float(v) * 2).F32(float(v) * 3); // position
        out.F32(0).F32(1).F32(0);                              // normal
        // Diffuse colours differ per vertex: vertex 2 stores 0xFF102032.
        out.U32(0xFF102030u + v);                              // diffuse
        out.F32(0.25f * v).F32(0.5f);                          // u, v
    }
    // One triangle: a triangle count of 1, then three 16-bit indices.
    return out.I32(1).U16(0).U16(1).U16(2);
}

class BinaryMeshTest : public SceneTest {};

TEST_F(BinaryMeshTest, WithoutKeysTheMaterialFollowsTheIndices)
{
    Bytes file;
    TriangleFrame(file, "ROOT").I32(0);             // keyCount 0: no key groups
    file.U32(0x112233).U32(0x445566).U32(0x778899); // ambient, diffuse, specular
    file.I32(1);                                    // one child
    TriangleFrame(file, "CHILD").I32(0).I32(0);     // no material in a child

    const auto mesh = ReadBinary(file.data);

    EXPECT_EQ(mesh->name, "ROOT");
    EXPECT_EQ(mesh->keyCount, 0);
    ASSERT_NE(mesh->material, nullptr);
    EXPECT_EQ(mesh->material->ambient, 0x112233u);
    EXPECT_EQ(mesh->material->diffuse, 0x445566u);
    EXPECT_EQ(mesh->material->specular, 0x778899u);
    ASSERT_EQ(mesh->children.size(), 1u);
    EXPECT_EQ(mesh->children[0]->name, "CHILD");
    EXPECT_EQ(mesh->children[0]->material, nullptr);
    EXPECT_EQ(mesh->children[0]->vertexCount, 3);
    // Only the root's record carried colours, so reading added exactly one entry to the material
    // list.
    ASSERT_EQ(materialList.size(), 1u);
    EXPECT_TRUE(Consistent(*mesh));
}

TEST_F(BinaryMeshTest, ValuesAreTakenAsStored)
{
    Bytes file;
    TriangleFrame(file, "ROOT").I32(2);
    for (int i = 0; i < 2; ++i) {
        // Each group holds a position, a rotation and a scale key, each led by its time; the
        // second group (i = 1) yields the expected {10, 2, 2, 3}, {10, 0, 1, 0, 0.5} and {10, 2,
        // 1, 2}.
        file.I32(10 * i).F32(1.0f + i).F32(2.0f).F32(3.0f);  // position key
        file.I32(10 * i).F32(0).F32(1).F32(0).F32(0.5f * i); // rotation key
        file.I32(10 * i).F32(2.0f).F32(1.0f).F32(1.0f + i);  // scale key
    }
    // An all-zero root material and no children.
    file.U32(0).U32(0).U32(0).I32(0);

    const auto mesh = ReadBinary(file.data);

    // The file stores no flags, pivot or texture, so these values come from the reader itself.
    EXPECT_EQ(mesh->flags, 9);
    EXPECT_EQ(mesh->pivot, D3DXVECTOR3());
    EXPECT_EQ(mesh->texture, nullptr);
    ASSERT_EQ(mesh->vertices.size(), 3u);
    // No exchange of y and z in this format.
    EXPECT_EQ(mesh->vertices[2], (MeshVertex{2, 4, 6, 0, 1, 0, 0xFF102032u, 0.5f, 0.5f}));
    EXPECT_EQ(mesh->indices, (std::vector<std::uint16_t>{0, 1, 2}));
    ASSERT_EQ(mesh->keyCount, 2);
    EXPECT_EQ(mesh->positionKeys[1], (PositionKey{10, 2, 2, 3}));
    EXPECT_EQ(mesh->rotationKeys[1], (RotationKey{10, 0, 1, 0, 0.5f}));
    EXPECT_EQ(mesh->scaleKeys[1], (ScaleKey{10, 2, 1, 2}));
}

TEST_F(BinaryMeshTest, EveryTruncationLeavesAConsistentMesh)
{
    Bytes file;
    TriangleFrame(file, "ROOT").I32(1);
    // A single key group: a position, a rotation by an angle of 1 and a unit scale.
    file.I32(0).F32(1).F32(2).F32(3).I32(0).F32(0).F32(1).F32(0).F32(1).I32(0).F32(1).F32(1).F32(1);
    file.U32(0x010203).U32(0x040506).U32(0x070809).I32(1);
    TriangleFrame(file, "CHILD").I32(0).I32(0);

    // Every prefix, from the empty string to the whole file, must still give a non-null mesh whose
    // tree passes Consistent.
    for (std::size_t length = 0; length <= file.data.size(); ++length) {
        const auto mesh = ReadBinary(file.data.substr(0, length));
        ASSERT_TRUE(Consistent(*mesh)) << "cut at " << length;
    }
    // The uncut file reaches the child's triangle, so the loop above also cut inside the child.
    EXPECT_EQ(ReadBinary(file.data)->children.at(0)->faceCount, 1);
}

// One malformed file per case: `what` names it in the output and becomes the test name.
struct LyingCount {
    const char* what;
    std::function<Bytes()> file;
};

class BinaryLyingCountTest : public BinaryMeshTest, public testing::WithParamInterface<LyingCount> {};

TEST_P(BinaryLyingCountTest, CountsBeyondTheDataReadAsZero)
{
    const auto mesh = ReadBinary(GetParam().file().data);
    EXPECT_TRUE(Consistent(*mesh));
    // A lying count may leave vertices or indices but not both, and never a child.
    EXPECT_TRUE(mesh->vertices.empty() || mesh->indices.empty());
    EXPECT_TRUE(mesh->children.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, BinaryLyingCountTest,
    testing::Values(
        LyingCount{"vertices", [] { return Bytes().Name("A").Identity().I32(0x7FFFFFFF); }},
        LyingCount{"negative vertices", [] { return Bytes().Name("A").Identity().I32(-1).I32(0).I32(0); }},
        LyingCount{"triangles", [] { return Bytes().Name("A").Identity().I32(0).I32(0x40000000).U16(0); }},
        LyingCount{"keys", [] { return Bytes().Name("A").Identity().I32(0).I32(0).I32(0x7FFFFFFF); }},
        LyingCount{"children",
                   [] { return Bytes().Name("A").Identity().I32(0).I32(0).I32(0).U32(0).U32(0).U32(0).I32(1000000); }},
        LyingCount{"long name", [] { return Bytes().I32(256).Identity().I32(0); }},
        LyingCount{"index past the vertices",
                   [] {
                       Bytes b;
                       b.Name("A").Identity().I32(1);
                       for (int i = 0; i < 9; ++i)
                           b.F32(0);
                       // The triangle 0, 0, 1 comes with only one vertex in the file, so index 1
                       // lies past the vertices and the indices must be dropped.
                       return b.I32(1).U16(0).U16(0).U16(1).I32(0).U32(0).U32(0).U32(0).I32(0);
                   }}),
    [](const testing::TestParamInfo<LyingCount>& info) {
        // Test names allow only letters, digits and underscores, so spaces become underscores.
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(BinaryMeshTest, DeepNestingStopsAtTheDepthLimit)
{
    Bytes file;
    // The root record carries the three material colours; every nested record below leaves them
    // out.
    file.Name("F").Identity().I32(0).I32(0).I32(0).U32(0).U32(0).U32(0).I32(1);
    for (int depth = 1; depth < 1000; ++depth)
        file.Name("F").Identity().I32(0).I32(0).I32(0).I32(1);
    const auto mesh = ReadBinary(file.data);
    int depth = 0;
    for (const CMesh* frame = mesh.get(); !frame->children.empty(); frame = frame->children[0].get())
        ++depth;
    // The tree ends MESH_MAX_DEPTH levels below the root, however deep the file goes.
    EXPECT_EQ(depth, MESH_MAX_DEPTH);
}

TEST_F(BinaryMeshTest, ReadsFromALazyArchiveAndDropsTheEntryBytes)
{
    Bytes file;
    TriangleFrame(file, "SHIP").I32(0).U32(0).U32(0).U32(0).I32(0);
    std::string archive, error;
    ASSERT_TRUE(EncodeFolderFile({{"SHIP.G", file.data}}, archive, error)) << error;
    Write("objects.ff", archive);
    // keepData = 0 opens the archive lazily; the check on the entry's data below depends on this.
    objectArchive.keepData = 0;
    ASSERT_TRUE(objectArchive.Open("objects.ff"));

    CMesh mesh;
    ASSERT_TRUE(mesh.LoadBinaryFromArchive(objectArchive, "SHIP.G"));
    EXPECT_EQ(mesh.name, "SHIP");
    EXPECT_EQ(mesh.faceCount, 1);
    // After loading, the entry's bytes have been released.
    EXPECT_EQ(objectArchive.entries.Find("SHIP.G")->data, nullptr);

    CMesh missing;
    // The lowercase name finds no entry, so archive lookups here depend on case.
    EXPECT_FALSE(missing.LoadBinaryFromArchive(objectArchive, "ship.g"));
    EXPECT_FALSE(missing.LoadBinary("no-such-file.g"));
}

} // namespace
