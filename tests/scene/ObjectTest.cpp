// Scene objects: made from definitions, sharing meshes and models, queued
// once per frame in the right pass, and objects carrying a particle effect.
#include "MeshFiles.h"
#include "SceneTest.h"

#include "gfx/DetailLevel.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"
#include "resources/ClassUnloading.h"
#include "resources/Effects.h"
#include "resources/ObjectDefinitions.h"
#include "resources/Texture.h"
#include "resources/TextureSet.h"
#include "scene/DynamicLink.h"
#include "scene/Model.h"
#include "scene/ObjectWithDynamic.h"
#include "scene/SceneMaps.h"
#include "tools/meshwriters/MeshWriters.h"
#include "tools/resourcewriters/FolderFileWriter.h"
#include "support/CaseName.h"

#include <cmath>
#include <map>

namespace {

// Stand-in effects: the tests only need distinct pointers and a record of
// what was done with them.
struct FakeEffect {
    // running is what isRunning reports, prewarmed is set by startPrewarmed, and placedAt and
    // placed keep the last matrix and the number of placements.
    bool running = true;
    bool prewarmed = false;
    D3DXMATRIX placedAt;
    int placed = 0;
};

std::map<const CGDynamicObject*, FakeEffect>& Effects()
{
    // The records are keyed by effect pointer and are reached through a function, so every hook
    // lambda shares the same map.
    static std::map<const CGDynamicObject*, FakeEffect> effects;
    return effects;
}
// destroyedEffects counts destroy hook calls. Each made effect takes the next byte of
// effectStorage as its address, wrapping after 64, which gives distinct pointers that are never
// dereferenced.
int destroyedEffects = 0;
char effectStorage[64];
int madeEffects = 0;

FakeEffect& Fake(const CGDynamicObject* dynamic) { return Effects().at(dynamic); }

CGDynamicObject* LoadFakeEffect(const std::string& file, const std::string&)
{
    // This name stands for an effect file that fails to load.
    if (file == "MISSING.PAR")
        return nullptr;
    auto* effect = reinterpret_cast<CGDynamicObject*>(&effectStorage[madeEffects++ % sizeof effectStorage]);
    Effects()[effect] = FakeEffect{};
    return effect;
}

// Each test starts with no records and a zero destroy count. Fake uses at(), so a hook called with
// a pointer that has no record throws rather than adding one.
void ConnectFakeEffects()
{
    Effects().clear();
    destroyedEffects = 0;
    EffectHooks effects;
    effects.loadEffect = LoadFakeEffect;
    SetEffectHooks(effects);
    DynamicObjectHooks hooks;
    hooks.destroy = [](CGDynamicObject* dynamic) {
        Effects().erase(dynamic);
        ++destroyedEffects;
    };
    hooks.place = [](CGDynamicObject* dynamic, const D3DXMATRIX& matrix) {
        Fake(dynamic).placedAt = matrix;
        ++Fake(dynamic).placed;
    };
    hooks.startPrewarmed = [](CGDynamicObject* dynamic) { Fake(dynamic).prewarmed = true; };
    hooks.isRunning = [](const CGDynamicObject* dynamic) { return Fake(dynamic).running; };
    SetDynamicObjectHooks(hooks);
}

class ObjectTest : public SceneTest {
protected:
    // Class ids 100 to 102 make effect carriers, and the P_ definitions name their particle files.
    // GHOST and FIRE are the transparent definitions.
    void SetUp() override
    {
        SceneTest::SetUp();
        Write("OBX/FISH.X", XFile(XFrame{}));
        Write("OBX/PIKE.X", XFile(XFrame{}));
        Write("OBX/FLOE.TXT", TextMeshFile({}, &floe));
        Write("Textures/ICE.BMP", Bmp(2, 2, [](int, int) { return 0xFFFFFFu; }));
        Write("Textures/GLOW.BMP", Bmp(2, 2, [](int, int) { return 0xFFFF00u; }));
        Define("FISH1", "FISH.X", "ICE.BMP", "GLOW.BMP", 0, 5);
        Define("FISH2", "FISH.X", "GLOW.BMP", "NONE", 0, 1);
        Define("FLOE", "FLOE.TXT", "ICE.BMP", "NONE", 0, 2);
        Define("PIKE", "PIKE.X", "ICE.BMP", "NONE", 0, 4);
        Define("GHOST", "FISH.X", "GLOW.BMP", "ICE.BMP", 1, 3);
        Define("FIRE", "FISH.X", "GLOW.BMP", "P_FIRE", 1, 101);
        Define("STEAM", "FISH.X", "ICE.BMP", "P_STEAM", 0, 102);
        Define("SMOKE", "FISH.X", "ICE.BMP", "P_SMOKE", 0, 100);
        Define("P_FIRE", "FIRE.PAR", "NONE", "NONE", 0, 0);
        Define("P_STEAM", "STEAM.PAR", "NONE", "NONE", 0, 0);
        Define("P_SMOKE", "SMOKE.PAR", "NONE", "NONE", 0, 0);
        Define("P_GONE", "MISSING.PAR", "NONE", "NONE", 0, 0);
        ConnectFakeEffects();
    }

    // Definitions are appended, and CreateObject later looks objects up among them by name.
    static void Define(const std::string& name, const std::string& mesh, const std::string& texture1,
                       const std::string& texture2, int transparent, int classId, float scale = 1.0f)
    {
        ObjectDefinition definition;
        definition.name = name;
        definition.meshFile = mesh;
        definition.scale = scale;
        definition.texture1 = texture1;
        definition.texture2 = texture2;
        definition.transparent = transparent;
        definition.classId = classId;
        objectDefinitions.push_back(definition);
    }

    // Starts a new frame for the draw lists.
    static void NextFrame()
    {
        ++frameClock.frameNumber;
        ClearFrameLists();
    }

    // Receives the text mesh written for FLOE.TXT, whose root object name, not the file name, is
    // where the mesh is stored.
    TextObject floe;
};

TEST_F(ObjectTest, ClassIdsChooseTheKindOfObject)
{
    // The lookup ignores case, while the object keeps the name as defined.
    const auto plain = CreateObject("fish1");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<CGObjectWithDynamic*>(plain.get()), nullptr);
    EXPECT_EQ(plain->classId, 5);
    EXPECT_EQ(plain->name, "FISH1");
    EXPECT_EQ(plain->flags, 0u);

    const auto carrier = CreateObject("FIRE");
    ASSERT_NE(carrier, nullptr);
    EXPECT_NE(dynamic_cast<CGObjectWithDynamic*>(carrier.get()), nullptr);
    EXPECT_EQ(carrier->classId, 101);

    EXPECT_EQ(CreateObject("NO_SUCH_THING"), nullptr);
}

// Both definitions use FISH.X, so the maps hold one mesh and one model for both objects, while
// each object gets its own instance and texture slots. FISH1's slot 1 and FISH2's slot 0 both hold
// GLOW.BMP.
TEST_F(ObjectTest, ObjectsOfOneMeshFileShareTheMeshAndTheModel)
{
    const auto a = CreateObject("FISH1");
    const auto b = CreateObject("FISH2");
    ASSERT_NE(a->instance, nullptr);
    ASSERT_NE(b->instance, nullptr);
    EXPECT_NE(a->instance.get(), b->instance.get());
    EXPECT_EQ(a->instance->model, b->instance->model);
    EXPECT_EQ(meshMap.Size(), 1u);
    EXPECT_EQ(modelMap.Size(), 1u);
    EXPECT_EQ(meshMap.Find("FISH.X"), a->instance->model->mesh);
    EXPECT_EQ(a->instance->material, a->instance->model->material);
    // Textures are shared too, each object with its own slots.
    EXPECT_EQ(a->instance->textures[0], textureMap.Find("ICE.BMP"));
    EXPECT_EQ(a->instance->textures[1], b->instance->textures[0]);
}

// The last letter of the file name picks the reader: G for binary, T for text and X for X files.
// BOAT.G comes from the archive OBX.ff and RAFT.G from the folder. Each yields one face.
TEST_F(ObjectTest, MeshFilesAreReadByTheirLastLetter)
{
    // A binary mesh in the object archive, another only on disk.
    CMesh boat;
    boat.name = "BOAT.G";
    boat.vertices = {{}, {1, 0, 0}, {0, 1, 0}};
    boat.indices = {0, 1, 2};
    std::string bytes, error, archive;
    ASSERT_TRUE(EncodeBinaryMesh(boat, bytes, error)) << error;
    ASSERT_TRUE(EncodeFolderFile({{"BOAT.G", bytes}}, archive, error)) << error;
    Write("OBX/OBX.ff", archive);
    // With keepData 0, the archive drops an entry's bytes after reading, so BOAT.G's data is null
    // once the mesh is read.
    objectArchive.keepData = 0;
    objectArchive.Open(objectArchivePath);
    boat.name = "RAFT.G";
    ASSERT_TRUE(EncodeBinaryMesh(boat, bytes, error)) << error;
    Write("OBX/RAFT.G", bytes);
    Define("BOAT", "BOAT.G", "NONE", "NONE", 0, 1);
    Define("RAFT", "RAFT.G", "NONE", "NONE", 0, 1);

    for (const char* name : {"BOAT", "RAFT", "FLOE", "FISH1"}) {
        const auto object = CreateObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->instance->model->faceCount, 1) << name;
    }
    EXPECT_NE(meshMap.Find("BOAT.G"), nullptr);
    EXPECT_NE(meshMap.Find("RAFT.G"), nullptr);
    EXPECT_NE(meshMap.Find("BOX"), nullptr); // a text mesh is kept under its root object's name
    EXPECT_EQ(objectArchive.entries.Find("BOAT.G")->data, nullptr);
}

TEST_F(ObjectTest, AMissingMeshFileGivesAnObjectThatDrawsNothing)
{
    // A definition whose mesh file is absent still yields an object with an instance; submitting
    // and drawing it records nothing.
    Define("VOID", "NOWHERE.X", "NONE", "NONE", 0, 1);
    const auto object = CreateObject("VOID");
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->instance, nullptr);
    ++frameClock.frameNumber;
    object->Submit();
    object->Draw();
    EXPECT_TRUE(Recorder().Draws().empty());
}

// Submit returns true the first time an object is queued in a frame and false after that.
TEST_F(ObjectTest, SubmitQueuesOncePerFrame)
{
    const auto object = CreateObject("FISH1");
    NextFrame();
    EXPECT_TRUE(object->Submit());
    EXPECT_FALSE(object->Submit());
    EXPECT_EQ(opaqueList.size(), 1u);
    EXPECT_TRUE(blendedList.empty());
    NextFrame();
    EXPECT_TRUE(object->Submit());
    EXPECT_EQ(opaqueList.size(), 1u);
    // After 2^32 frames the frame number still tells frames apart.
    frameClock.frameNumber = (std::uint64_t{1} << 32) + frameClock.frameNumber;
    ClearFrameLists();
    EXPECT_TRUE(object->Submit());
    EXPECT_FALSE(object->Submit());
    EXPECT_EQ(opaqueList.size(), 1u);
}

// GHOST's transparent definition marks its shared textures, GLOW and ICE. After ICE is unmarked,
// the fish is opaque on slot 0 and blended once it shows GLOW on slot 1.
TEST_F(ObjectTest, TransparentTexturesGoToTheBlendedList)
{
    const auto ghost = CreateObject("GHOST");
    const auto fish = CreateObject("FISH1");
    // The flag belongs to the shared textures, so the plain fish whose
    // second texture is the ghost's first is blended when it shows it.
    EXPECT_TRUE(textureMap.Find("GLOW.BMP")->transparent);
    EXPECT_TRUE(textureMap.Find("ICE.BMP")->transparent);
    NextFrame();
    ghost->Submit();
    EXPECT_EQ(blendedList.size(), 1u);
    EXPECT_EQ(blendedList[0], ghost.get());

    textureMap.Find("ICE.BMP")->transparent = 0;
    fish->Submit();
    EXPECT_EQ(opaqueList.size(), 1u);
    NextFrame();
    fish->instance->currentTexture = 1;
    fish->Submit();
    EXPECT_EQ(blendedList.size(), 1u);
}

TEST_F(ObjectTest, SettersReachTheInstanceAndScaleMustBePositive)
{
    const auto object = CreateObject("FISH1");
    object->SetPosition(1, 2, 3);
    object->SetYaw(0.5f);
    object->SetScale(2.0f);
    // Zero, negative and NaN scales are each rejected, and both the object and its instance keep
    // 2.
    for (float bad : {0.0f, -1.0f, NAN}) {
        object->SetScale(bad);
        EXPECT_EQ(object->scale, 2.0f) << bad;
        EXPECT_EQ(object->instance->scale, 2.0f) << bad;
    }
    EXPECT_EQ(object->GetYaw(), 0.5f);
    EXPECT_EQ(object->instance->yaw, 0.5f);
    EXPECT_EQ(object->instance->z, 3.0f);
    object->SetX(9);
    EXPECT_EQ(object->GetX(), 9.0f);
    EXPECT_EQ(object->instance->x, 9.0f);
    // The setters forward to the instance and mark its matrix dirty.
    EXPECT_EQ(object->instance->dirty, 1);
}

TEST_F(ObjectTest, AnInstanceMadeLaterTakesThePlacementAlreadySet)
{
    // Placement set before Load is copied into the instance that Load makes.
    CGObject object;
    object.SetPosition(4, 5, 6);
    object.SetScale(3);
    ASSERT_TRUE(object.Load("FISH1"));
    EXPECT_EQ(object.instance->x, 4.0f);
    EXPECT_EQ(object.instance->scale, 3.0f);
}

TEST_F(ObjectTest, ReleaseDropsTheInstanceAndMayRepeat)
{
    const auto object = CreateObject("FISH1");
    // Release drops the instance and may be called again. An object without an instance is never
    // queued.
    object->Release();
    EXPECT_EQ(object->instance, nullptr);
    object->Release();
    NextFrame();
    EXPECT_FALSE(object->Submit());
    // Shared things stay.
    EXPECT_EQ(modelMap.Size(), 1u);
}

TEST_F(ObjectTest, UnloadingAClassRemovesItsMeshAndModel)
{
    // FLOE is class 2. UnloadClass removes what is stored under a class's mesh file names, so BOX
    // survives while PIKE.X's model and mesh go.
    CreateObject("FLOE");
    ASSERT_NE(modelMap.Find("BOX"), nullptr);
    // The text mesh is kept under its root name, which is not the file name,
    // so only a model stored under the file name would go.
    UnloadClass(2);
    EXPECT_NE(modelMap.Find("BOX"), nullptr);

    CreateObject("PIKE");
    ASSERT_NE(modelMap.Find("PIKE.X"), nullptr);
    UnloadClass(4);
    EXPECT_EQ(modelMap.Find("PIKE.X"), nullptr);
    EXPECT_EQ(meshMap.Find("PIKE.X"), nullptr);
}

TEST_F(ObjectTest, ACarrierTakesItsEffectFromTheSecondTextureColumn)
{
    const auto object = CreateObject("FIRE");
    auto* carrier = dynamic_cast<CGObjectWithDynamic*>(object.get());
    ASSERT_NE(carrier, nullptr);
    // The effect named in FIRE's second texture column is loaded at creation.
    ASSERT_NE(carrier->dynamic, nullptr);
    EXPECT_EQ(Effects().size(), 1u);
    // The first texture goes in both slots; only slot 0 is marked.
    EXPECT_EQ(carrier->instance->textures[0], carrier->instance->textures[1]);
    EXPECT_TRUE(carrier->instance->textures[0]->transparent);

    // A failed load still destroys the effect already held and leaves none attached.
    carrier->AttachDynamic("P_GONE");
    EXPECT_EQ(carrier->dynamic, nullptr);
    EXPECT_EQ(destroyedEffects, 1);
    carrier->AttachDynamic("P_SMOKE");
    // Release destroys the P_SMOKE effect as well, for two destructions in all.
    object->Release();
    EXPECT_EQ(carrier->dynamic, nullptr);
    EXPECT_EQ(destroyedEffects, 2);
}

TEST_F(ObjectTest, DestroyingACarrierDestroysItsEffect)
{
    {
        // Leaving the scope destroys the carrier, and its effect goes with it.
        const auto object = CreateObject("FIRE");
        EXPECT_EQ(Effects().size(), 1u);
    }
    EXPECT_EQ(destroyedEffects, 1);
    EXPECT_TRUE(Effects().empty());
}

struct DetailCase {
    const char* definition;
    int detail;
    bool shown;
};

void PrintTo(const DetailCase& c, std::ostream* out) { *out << c.definition << " at detail " << c.detail; }

class DetailGateTest : public ObjectTest, public testing::WithParamInterface<DetailCase> {};

// The gate shows SMOKE (100) from detail level 0, FIRE (101) from 1 and STEAM (102) from 2. A
// shown effect is placed at the carrier's matrix, z = 30, and appended to attachedDynamics.
TEST_P(DetailGateTest, EffectsShowFromTheirDetailLevelOn)
{
    detailLevel = GetParam().detail;
    const auto object = CreateObject(GetParam().definition);
    auto* carrier = dynamic_cast<CGObjectWithDynamic*>(object.get());
    ASSERT_NE(carrier, nullptr);
    carrier->SetPosition(10, 20, 30);
    NextFrame();
    carrier->Submit();
    carrier->Draw();
    // No mesh is drawn, only the effect handed to the effect pass.
    EXPECT_TRUE(Recorder().Draws().empty());
    EXPECT_EQ(attachedDynamics.size(), GetParam().shown ? 1u : 0u);
    if (GetParam().shown) {
        EXPECT_EQ(attachedDynamics[0], carrier->dynamic);
        EXPECT_EQ(Fake(carrier->dynamic).placedAt._43, 30.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DetailGateTest,
                         testing::Values(DetailCase{"SMOKE", 0, true}, DetailCase{"FIRE", 0, false},
                                         DetailCase{"FIRE", 1, true}, DetailCase{"STEAM", 1, false},
                                         DetailCase{"STEAM", 2, true}, DetailCase{"SMOKE", 2, true}),
                         CaseName());

TEST_F(ObjectTest, AStoppedEffectIsNotDrawn)
{
    detailLevel = 2;
    const auto object = CreateObject("SMOKE");
    auto* carrier = dynamic_cast<CGObjectWithDynamic*>(object.get());
    // An effect that is no longer running is not handed on, even at the highest detail level
    // tested.
    Fake(carrier->dynamic).running = false;
    carrier->Draw();
    EXPECT_TRUE(attachedDynamics.empty());
}

TEST_F(ObjectTest, ActivatePlacesAndStartsTheEffect)
{
    const auto object = CreateObject("SMOKE");
    auto* carrier = dynamic_cast<CGObjectWithDynamic*>(object.get());
    carrier->SetPosition(0, 7, 0);
    // Activate places the effect at the object's matrix, y = 7, and starts it prewarmed.
    carrier->Activate();
    const FakeEffect& effect = Fake(carrier->dynamic);
    EXPECT_TRUE(effect.prewarmed);
    EXPECT_EQ(effect.placedAt._42, 7.0f);

    // A plain object has nothing to start.
    const auto plain = CreateObject("FISH1");
    // A plain object loads no effect, so only the carrier's single record exists.
    plain->Activate();
    EXPECT_EQ(Effects().size(), 1u);
}

TEST_F(ObjectTest, WithoutParticleCodeCarriersStillWork)
{
    // With no hooks installed nothing loads, yet Draw and Activate on a carrier with no effect run
    // without handing anything on.
    SetEffectHooks({});
    SetDynamicObjectHooks({});
    const auto object = CreateObject("FIRE");
    auto* carrier = dynamic_cast<CGObjectWithDynamic*>(object.get());
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->dynamic, nullptr);
    detailLevel = 2;
    carrier->Draw();
    carrier->Activate();
    EXPECT_TRUE(attachedDynamics.empty());
}

TEST_F(ObjectTest, PlainObjectsDrawTheirModelWithTheirTexture)
{
    const auto object = CreateObject("FISH1");
    NextFrame();
    object->Submit();
    // The queued fish draws once with ICE.BMP on stage 0. DrawModelNodeTextures adds one more
    // draw, and DrawShadow adds none.
    for (CGObject* queued : opaqueList)
        queued->Draw();
    ASSERT_EQ(Recorder().Draws().size(), 1u);
    EXPECT_EQ(Recorder().Draws()[0].state.textures[0], textureMap.Find("ICE.BMP")->texture);
    object->DrawModelNodeTextures();
    EXPECT_EQ(Recorder().Draws().size(), 2u);
    object->DrawShadow();
    EXPECT_EQ(Recorder().Draws().size(), 2u);
}

TEST_F(ObjectTest, HitTestFindsTheObjectUnderTheRay)
{
    // The X triangle lies in the x-z plane once y and z are exchanged.
    const auto object = CreateObject("FISH1");
    object->SetPosition(0, 0, 10);
    object->instance->UpdateMatrix();
    ResetHitTest();
    // With the object at z = 10, the ray from y = -5 along +y reaches the plane y = 0 after 5. At
    // x = -1 the ray passes outside the triangle.
    EXPECT_EQ(object->HitTest(D3DXVECTOR3(0, 1, 0), D3DXVECTOR3(0.2f, -5, 10.1f)), 1);
    EXPECT_FLOAT_EQ(modelHitTest.modelHitDistance, 5.0f);
    ResetHitTest();
    EXPECT_EQ(object->HitTest(D3DXVECTOR3(0, 1, 0), D3DXVECTOR3(-1, -5, 10.1f)), 0);
}

} // namespace
