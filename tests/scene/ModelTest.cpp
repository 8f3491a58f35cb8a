// Models: buffers and animation matrices made at build time, drawing the
// tree at a frame, skinning, node operations, hit tests and the release and
// restore around a device reset.
#include "MeshFiles.h"
#include "SceneTest.h"

#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/Texture.h"
#include "scene/Model.h"
#include "scene/ModelInstance.h"
#include "scene/SceneMaps.h"

#include <cstring>

namespace {

// A triangle frame with three distinct vertices in the x-y plane.
std::unique_ptr<CMesh> Triangle(const std::string& name, float size = 1.0f)
{
    // The counts match the three vertices and the single face.
    auto mesh = std::make_unique<CMesh>();
    mesh->name = name;
    mesh->flags = MESH_BINARY_FLAGS;
    mesh->vertices = {{0, 0, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0},
                      {size, 0, 0, 0, 0, -1, 0xFFFFFFFF, 1, 0},
                      {0, size, 0, 0, 0, -1, 0xFFFFFFFF, 0, 1}};
    mesh->indices = {0, 1, 2};
    mesh->vertexCount = 3;
    mesh->faceCount = 1;
    return mesh;
}

// Position keys i -> (i, 0, 0), no rotation.
void AddSlidingKeys(CMesh& mesh, int count)
{
    // Key i places the node at x = i, so a drawn x translation shows which key was used.
    mesh.keyCount = count;
    for (int i = 0; i < count; ++i) {
        mesh.positionKeys.push_back({i, float(i), 0, 0});
        mesh.rotationKeys.push_back({i, 0, 1, 0, 0});
    }
}

// The recorded vertex bytes are copied back into MeshVertex values; a trailing part of a vertex,
// if any, is dropped by the integer division.
std::vector<MeshVertex> DrawnVertices(const RecordedDraw& draw)
{
    std::vector<MeshVertex> vertices(draw.vertices.size() / sizeof(MeshVertex));
    std::memcpy(vertices.data(), draw.vertices.data(), vertices.size() * sizeof(MeshVertex));
    return vertices;
}

D3DXMATRIX Translation(float x, float y, float z)
{
    D3DXMATRIX m;
    D3DXMatrixTranslation(&m, x, y, z);
    return m;
}

::testing::AssertionResult MatrixNear(const D3DMATRIX& actual, const D3DXMATRIX& expected)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs(actual.m[r][c] - expected.m[r][c]) > 1e-4f)
                return ::testing::AssertionFailure()
                       << "differs at " << r << "," << c << ": " << actual.m[r][c] << " for " << expected.m[r][c];
    return ::testing::AssertionSuccess();
}

class ModelTest : public SceneTest {
protected:
    // The model's buffers go before the device does.
    void TearDown() override
    {
        model.Clear();
        SceneTest::TearDown();
    }

    // The fixture keeps the source mesh alive, because the built model points back into it through
    // model.mesh.
    CModel& Build(std::unique_ptr<CMesh> source, float scale = 1.0f)
    {
        mesh = std::move(source);
        EXPECT_TRUE(model.Build(mesh.get(), scale));
        return model;
    }

    std::unique_ptr<CMesh> mesh;
    CModel model;
};

// A scale of 2 doubles positions, so vertex 1 moves from x 1 to x 2, while its diffuse colour is
// copied unchanged. The stride of 36 bytes is the nine four-byte values of a MeshVertex.
TEST_F(ModelTest, BuffersHoldScaledPositionsAndTheIndices)
{
    auto source = Triangle("T");
    source->vertices[1].diffuse = 0x80112233;
    source->matrix = Translation(5, 0, 0);
    Build(std::move(source), 2.0f);
    model.Draw(0);

    ASSERT_EQ(Recorder().Draws().size(), 1u);
    const RecordedDraw& draw = Recorder().Draws()[0];
    EXPECT_EQ(draw.call, GraphicsCall::DrawIndexedPrimitive);
    EXPECT_EQ(draw.type, D3DPT_TRIANGLELIST);
    EXPECT_EQ(draw.primitiveCount, 1u);
    EXPECT_EQ(draw.state.fvf, 0x152u);
    EXPECT_EQ(draw.state.streamStride, 36u);
    const std::vector<MeshVertex> vertices = DrawnVertices(draw);
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[1], (MeshVertex{2, 0, 0, 0, 0, -1, 0x80112233, 1, 0}));
    // Without keys the file matrix is used as it is, not scaled.
    EXPECT_TRUE(MatrixNear(draw.state.world, Translation(5, 0, 0)));
}

// A node without keys uses its file matrix (1,2,3) followed by instanceWorld (0,0,10), giving
// (1,2,13) for every frame, even 250.
TEST_F(ModelTest, WithoutKeysEveryFrameShowsTheFileMatrix)
{
    auto source = Triangle("T");
    source->matrix = Translation(1, 2, 3);
    Build(std::move(source));
    model.instanceWorld = Translation(0, 0, 10);
    for (int frame : {0, 7, 250})
        model.Draw(frame);
    ASSERT_EQ(Recorder().Draws().size(), 3u);
    for (const RecordedDraw& draw : Recorder().Draws())
        EXPECT_TRUE(MatrixNear(draw.state.world, Translation(1, 2, 13)));
}

// Frame 23 wraps to 23 mod 10 = 3, and 3 times the model scale of 0.5 gives 1.5. Key 9 gives 9 ×
// 0.5 = 4.5.
TEST_F(ModelTest, TheFrameWrapsAroundTheKeyCount)
{
    auto source = Triangle("T");
    AddSlidingKeys(*source, 10);
    Build(std::move(source), 0.5f);
    for (int frame : {23, -1})
        model.Draw(frame);
    ASSERT_EQ(Recorder().Draws().size(), 2u);
    // Key 3, its translation scaled with the model; frame -1 is key 9.
    EXPECT_TRUE(MatrixNear(Recorder().Draws()[0].state.world, Translation(1.5f, 0, 0)));
    EXPECT_TRUE(MatrixNear(Recorder().Draws()[1].state.world, Translation(4.5f, 0, 0)));
}

// Each frame is expected to be the frame's scale key, then a turn of 0.5·i about z, then position
// (1,2,3) times the model scale of 2, which is (2,4,6). The model scale grows the translation but
// not the scale keys.
TEST_F(ModelTest, FramesAreScaleThenRotationThenTranslation)
{
    auto source = Triangle("T");
    source->keyCount = 5;
    for (int i = 0; i < 5; ++i) {
        source->positionKeys.push_back({i, 1, 2, 3});
        source->rotationKeys.push_back({i, 0, 0, 1, 0.5f * i});
    }
    // Fewer scale keys than frames: the rest are not scaled.
    source->scaleKeys = {{0, 2, 2, 2}, {1, 1, 3, 1}};
    Build(std::move(source), 2.0f);

    ASSERT_EQ(model.frames.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        D3DXMATRIX scaling, rotation;
        D3DXMatrixIdentity(&scaling);
        if (i == 0)
            D3DXMatrixScaling(&scaling, 2, 2, 2);
        if (i == 1)
            D3DXMatrixScaling(&scaling, 1, 3, 1);
        const D3DXVECTOR3 axis(0, 0, 1);
        D3DXMatrixRotationAxis(&rotation, &axis, 0.5f * i);
        EXPECT_TRUE(MatrixNear(model.frames[i], scaling * rotation * Translation(2, 4, 6))) << "frame " << i;
    }
}

// The root has no keys and so holds one frame, while the hand's 30 keys make FrameCount 30.
// SetFrame then clamps to 29 from the children's count alone.
TEST_F(ModelTest, TheFrameCountIsTheMostAnyNodeHas)
{
    auto root = Triangle("ROOT");
    auto arm = Triangle("ARM");
    AddSlidingKeys(*arm, 12);
    auto hand = Triangle("HAND");
    AddSlidingKeys(*hand, 30);
    arm->AddChild(std::move(hand));
    root->AddChild(std::move(arm));
    Build(std::move(root));
    EXPECT_EQ(model.frames.size(), 1u);
    EXPECT_EQ(model.FrameCount(), 30);

    // An animation that lives on the children alone can still be set.
    CModelInstance instance;
    instance.SetModel(&model);
    instance.SetFrame(100);
    EXPECT_EQ(instance.time, 29.0f);
}

// A child's matrix is its key, then its parent's matrix, then instanceWorld. For the child at
// frame 2: x 2 + 10, plus y 100, gives (12,100,0). modelSpace keeps the same product without
// instanceWorld.
TEST_F(ModelTest, ChildrenComposeWithTheirParents)
{
    auto root = Triangle("ROOT");
    root->matrix = Translation(10, 0, 0);
    auto child = Triangle("CHILD");
    AddSlidingKeys(*child, 4);
    root->AddChild(std::move(child));
    Build(std::move(root));
    model.instanceWorld = Translation(0, 100, 0);
    model.Draw(2);

    ASSERT_EQ(Recorder().Draws().size(), 2u);
    EXPECT_TRUE(MatrixNear(Recorder().Draws()[0].state.world, Translation(10, 100, 0)));
    EXPECT_TRUE(MatrixNear(Recorder().Draws()[1].state.world, Translation(12, 100, 0)));
    const CModel& childNode = *model.children.at(0);
    EXPECT_TRUE(MatrixNear(childNode.modelSpace, Translation(12, 0, 0)));
    EXPECT_TRUE(MatrixNear(model.modelSpace, Translation(10, 0, 0)));
}

// Only the root is drawn, at instanceWorld alone: neither its keys nor its child take part.
TEST_F(ModelTest, DrawSimpleDrawsOnlyThisNodeWithoutAnimation)
{
    auto root = Triangle("WATER");
    AddSlidingKeys(*root, 5);
    root->AddChild(Triangle("CHILD"));
    Build(std::move(root));
    model.instanceWorld = Translation(0, -9, 0);
    model.DrawSimple();
    ASSERT_EQ(Recorder().Draws().size(), 1u);
    EXPECT_TRUE(MatrixNear(Recorder().Draws()[0].state.world, Translation(0, -9, 0)));
}

// Drawing the same node again does not rebind its buffer. Once another model has bound its own
// buffer, this model binds again, which makes three SetStreamSource calls over four draws.
TEST_F(ModelTest, ConsecutiveDrawsOfANodeBindItsVertexBufferOnce)
{
    Build(Triangle("T"));
    model.Draw(0);
    model.Draw(1);
    EXPECT_EQ(Recorder().Count(GraphicsCall::SetStreamSource), 1u);
    EXPECT_EQ(GetCurrentVertexBuffer(), model.vertexBuffer);

    CModel other;
    auto otherMesh = Triangle("U");
    ASSERT_TRUE(other.Build(otherMesh.get(), 1.0f));
    other.Draw(0);
    model.Draw(0);
    EXPECT_EQ(Recorder().Count(GraphicsCall::SetStreamSource), 3u);
    EXPECT_EQ(Recorder().Draws().size(), 4u);
}

TEST_F(ModelTest, NodesCanBeFoundHiddenAndRetextured)
{
    auto root = Triangle("Wife");
    auto bow = Triangle("kokarda");
    bow->AddChild(Triangle("SLOT1"));
    root->AddChild(std::move(bow));
    Build(std::move(root));

    // Names match without regard to case, and the search reaches grandchildren.
    CModel* slot = model.FindNode("slot1");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->mesh->name, "SLOT1");
    EXPECT_EQ(model.FindNode("KOKARDA"), model.children[0].get());
    EXPECT_EQ(model.FindNode("korale"), nullptr);

    // Hiding the middle node of three leaves two draws.
    model.children[0]->SetNodeVisible(false);
    model.Draw(0);
    // The hidden node's triangles go, its child's stay.
    EXPECT_EQ(Recorder().Draws().size(), 2u);
    model.children[0]->SetNodeVisible(true);

    CGTexture texture;
    // SetTextureAll sets the node and everything below it, but not its parent.
    model.children[0]->SetTextureAll(&texture);
    EXPECT_EQ(model.texture, nullptr);
    EXPECT_EQ(model.children[0]->texture, &texture);
    EXPECT_EQ(slot->texture, &texture);
}

TEST_F(ModelTest, DrawNodeTexturesBindsEachNodesOwnTexture)
{
    auto root = Triangle("ROOT");
    root->AddChild(Triangle("CHILD"));
    Build(std::move(root));
    IDirect3DTexture8* deviceTexture = nullptr;
    ASSERT_EQ(device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &deviceTexture), D3D_OK);
    CGTexture texture;
    texture.texture = deviceTexture;
    model.children[0]->texture = &texture;

    // Each node binds its own texture, so the root, which has none, is drawn with nothing on stage
    // 0.
    model.DrawNodeTextures(0);
    ASSERT_EQ(Recorder().Draws().size(), 2u);
    EXPECT_EQ(Recorder().Draws()[0].state.textures[0], nullptr);
    EXPECT_EQ(Recorder().Draws()[1].state.textures[0], deviceTexture);
    // The stage is cleared before the stack texture it points to goes out of scope.
    SetStageRawTexture(0, nullptr);
}

// A skinned root of three vertices, vertex 2 on bone "ARM" and vertex 1
// shared half and half between "ARM" and "BODY"; the arm's keys move it.
std::unique_ptr<CMesh> SkinnedMesh()
{
    // The arm's pivot is (0,1,0), and key 0 places the arm exactly there while key 1 moves it to
    // (5,1,0).
    auto root = Triangle("SKIN");
    root->flags = MESH_DRAWN;
    auto body = Triangle("BODY");
    auto arm = Triangle("ARM");
    arm->pivot = D3DXVECTOR3(0, 1, 0);
    arm->keyCount = 2;
    arm->positionKeys = {{0, 0, 1, 0}, {1, 5, 1, 0}};
    arm->rotationKeys = {{0, 0, 1, 0, 0}, {1, 0, 1, 0, 0}};
    CMesh* bodyFrame = root->AddChild(std::move(body));
    CMesh* armFrame = root->AddChild(std::move(arm));
    root->skinned = 1;
    // There is one entry per vertex, in vertex order: a first bone's name, node and weight, then a
    // second bone's name, node and weight.
    root->skin = {{"BODY", bodyFrame, 1, "", nullptr, 0},
                  {"ARM", armFrame, 0.5f, "BODY", bodyFrame, 0.5f},
                  {"ARM", armFrame, 1, "", nullptr, 0}};
    return root;
}

// Build hides both bone nodes, resolves the bone names to nodes, and stores each vertex's offset
// from its bone. For vertex 2, (0,1,0) less pivot (0,1,0) gives 0.
TEST_F(ModelTest, ASkinnedRootFollowsItsBonesAndHidesThem)
{
    Build(SkinnedMesh());
    ASSERT_TRUE(model.skinned);
    EXPECT_EQ(model.children[0]->flags & MESH_DRAWN, 0);
    EXPECT_EQ(model.children[1]->flags & MESH_DRAWN, 0);
    EXPECT_EQ(model.skin[2].bone1, model.children[1].get());
    // Offsets are taken against the bone's pivot at build time.
    EXPECT_EQ(model.skin[2].offset1, D3DXVECTOR3(0, 0, 0));

    for (int frame : {0, 1})
        model.Draw(frame);
    ASSERT_EQ(Recorder().Draws().size(), 2u);
    // Frame 0 puts the arm where it was built: the skin is unchanged.
    const auto rest = DrawnVertices(Recorder().Draws()[0]);
    EXPECT_EQ(rest[2].y, 1.0f);
    EXPECT_EQ(rest[2].x, 0.0f);
    // Frame 1 moves the arm 5 along x: vertex 2 fully, vertex 1 half way.
    const auto moved = DrawnVertices(Recorder().Draws()[1]);
    EXPECT_FLOAT_EQ(moved[2].x, 5.0f);
    EXPECT_FLOAT_EQ(moved[2].y, 1.0f);
    // Vertex 1 (1,0,0) lies (1,-1,0) from the arm pivot. At (5,1,0) that becomes (6,0,0), and half
    // of it is (3,0). The unmoved body adds half of (1,0,0), so x = 3.5 and y = 0.
    EXPECT_FLOAT_EQ(moved[1].x, 0.5f * (1 + 5) + 0.5f * 1);
    EXPECT_FLOAT_EQ(moved[1].y, 0.5f * (0 + 1 - 1) + 0.5f * 0);
    EXPECT_FLOAT_EQ(moved[0].x, 0.0f);
    // Normals are left alone.
    EXPECT_EQ(moved[2].nz, -1.0f);
}

// A vertex whose first bone is null keeps its built position while the others move.
TEST_F(ModelTest, SkinVerticesWithoutBonesStayAsBuilt)
{
    auto source = SkinnedMesh();
    source->skin[0].bone1 = nullptr;
    Build(std::move(source));
    model.Draw(1);
    ASSERT_EQ(Recorder().Draws().size(), 1u);
    EXPECT_EQ(DrawnVertices(Recorder().Draws()[0])[0], model.mesh->vertices[0]);
}

TEST_F(ModelTest, HitTestKeepsTheNearestHit)
{
    // A triangle of side 10 is placed at z = 50, so the ray from (1,1,0) along +z hits it at
    // distance 50.
    Build(Triangle("T", 10));
    model.instanceWorld = Translation(0, 0, 50);
    ResetHitTest();
    EXPECT_EQ(model.HitTest(0, D3DXVECTOR3(0, 0, 1), D3DXVECTOR3(1, 1, 0)), 1);
    EXPECT_FLOAT_EQ(modelHitTest.modelHitDistance, 50.0f);

    // Only the flag is cleared, so the distance of 50 remains the bar: a hit at 80 is rejected,
    // while one at 30 counts and becomes the new distance.
    modelHitTest.modelHitFlag = 0;
    EXPECT_EQ(model.HitTest(0, D3DXVECTOR3(0, 0, 1), D3DXVECTOR3(20, 20, 0)), 0);
    // A farther hit than the nearest so far does not count.
    model.instanceWorld = Translation(0, 0, 80);
    EXPECT_EQ(model.HitTest(0, D3DXVECTOR3(0, 0, 1), D3DXVECTOR3(1, 1, 0)), 0);
    model.instanceWorld = Translation(0, 0, 30);
    EXPECT_EQ(model.HitTest(0, D3DXVECTOR3(0, 0, 1), D3DXVECTOR3(1, 1, 0)), 1);
    EXPECT_FLOAT_EQ(modelHitTest.modelHitDistance, 30.0f);
}

TEST_F(ModelTest, ReleaseAndRestoreMakeTheBuffersAgain)
{
    auto mesh1 = Triangle("A");
    mesh1->AddChild(Triangle("B"));
    auto* built = new CModel;
    ASSERT_TRUE(built->Build(mesh1.get(), 1.0f));
    modelMap.Set("A", built);

    // Releasing reaches child nodes too, and a model without buffers records no draw.
    ReleaseAllModels();
    EXPECT_EQ(built->vertexBuffer, nullptr);
    EXPECT_EQ(built->children[0]->indexBuffer, nullptr);
    built->Draw(0);
    EXPECT_TRUE(Recorder().Draws().empty());

    // Restoring makes the buffers of every node again, so both nodes draw.
    ASSERT_TRUE(RestoreAllModels());
    EXPECT_NE(built->children[0]->vertexBuffer, nullptr);
    built->Draw(0);
    EXPECT_EQ(Recorder().Draws().size(), 2u);
    modelMap.Clear();
}

TEST_F(ModelTest, BufferFailuresAreFatalGraphicsErrors)
{
    auto mesh1 = Triangle("A");
    auto* built = new CModel;
    ASSERT_TRUE(built->Build(mesh1.get(), 1.0f));
    modelMap.Set("A", built);
    ReleaseAllModels();

    // Without a device, restoring fails and sets the fatal status with error code 1. Build instead
    // reports D3DERR_INVALIDCALL as its code. The device is put back so teardown can use it.
    IDirect3DDevice8* held = device;
    device = nullptr;
    EXPECT_FALSE(RestoreAllModels());
    EXPECT_TRUE(renderDisplay.renderStatus & RS_FATAL);
    EXPECT_EQ(renderDisplay.renderErrorCode, 1u);

    renderDisplay.renderStatus = 0;
    CModel other;
    EXPECT_FALSE(other.Build(mesh1.get(), 1.0f));
    EXPECT_TRUE(renderDisplay.renderStatus & RS_FATAL);
    EXPECT_EQ(renderDisplay.renderErrorCode, static_cast<std::uint32_t>(D3DERR_INVALIDCALL));
    device = held;
    modelMap.Clear();
}

TEST_F(ModelTest, ClearForgetsEverything)
{
    Build(SkinnedMesh(), 3.0f);
    // Clear returns scale to 1 and drops children, skin, mesh and buffers, so a later Draw records
    // nothing.
    model.Clear();
    EXPECT_EQ(model.scale, 1.0f);
    EXPECT_TRUE(model.children.empty());
    EXPECT_TRUE(model.skin.empty());
    EXPECT_EQ(model.mesh, nullptr);
    EXPECT_EQ(model.vertexBuffer, nullptr);
    model.Draw(0);
    EXPECT_TRUE(Recorder().Draws().empty());
}

TEST_F(ModelTest, EmptyMeshesBuildAndDrawNothing)
{
    // An empty mesh still builds with one frame but draws nothing.
    Build(std::make_unique<CMesh>());
    model.Draw(0);
    EXPECT_TRUE(Recorder().Draws().empty());
    EXPECT_EQ(model.frames.size(), 1u);
}

} // namespace
