// Effects made by definition name, the free effects that run until they
// end, and the effects scene objects carry: the particle code connected to
// the resource, scene and frame code.
#include "ParticleTest.h"

#include "gfx/DetailLevel.h"
#include "gfx/RenderDevice.h"
#include "render/particles/EffectPrototypes.h"
#include "render/particles/FreeEffects.h"
#include "resources/ObjectDefinitions.h"
#include "scene/Object.h"
#include "scene/ObjectWithDynamic.h"
#include "tools/particlewriters/EffectFileWriter.h"

#include <gtest/gtest.h>

namespace {

class EffectLinkTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        SimpleEffect splash(2, 0.25f);
        splash.emitter.flags = kEmitterOneShot;
        splash.emission.duration = 0.1f;
        std::string error;
        ASSERT_TRUE(WriteEffectFile(dir / "SPLASH.PAR", splash.File(), error)) << error;
        SimpleEffect sparkle(1, 0.5f);
        ASSERT_TRUE(WriteEffectFile(dir / "SPARKLE.PAR", sparkle.File(), error)) << error;
        dir.Write("BROKEN.PAR", std::string(4, '\xFF')); // an emission count of -1
        objectDefinitions = {
            {"P_PLUSK", "SPLASH.PAR", 1, "NONE", "NONE", 0, CLASS_ID_OTHER, "-", 0},
            {"P_POWERUP_VH", "SPARKLE.PAR", 1, "NONE", "NONE", 0, CLASS_ID_OTHER, "-", 0},
            {"P_MISSING", "NOSUCH.PAR", 1, "NONE", "NONE", 0, CLASS_ID_OTHER, "-", 0},
            {"P_BROKEN", "BROKEN.PAR", 1, "NONE", "NONE", 0, CLASS_ID_OTHER, "-", 0},
            {"GLITTER", "NOMESH.X", 1, "NONE", "P_POWERUP_VH", 0, CLASS_ID_ACTIVEPARTICLE_0 + 1, "-", 0},
        };
    }

    // One frame of the effect pass after the frame clock moved on.
    void Pass(std::uint32_t milliseconds)
    {
        frameClock.lastFrameTick += milliseconds;
        Recorder().Clear();
        DrawDynamicObjects();
    }
    std::size_t Drawn() const { return GetGraphicsRecorder().Count(GraphicsCall::DrawPrimitiveUP); }
};

TEST_F(EffectLinkTest, CopiesOfOnePrototypeShareItsRecordsButNotTheirEmitters)
{
    std::unique_ptr<CGDynamicObject> first(CreateEffect("P_POWERUP_VH"));
    std::unique_ptr<CGDynamicObject> second(CreateEffect("P_POWERUP_VH"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(effectPrototypes.Size(), 1u);
    const CGDynamicObject* prototype = effectPrototypes.Find("P_POWERUP_VH");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->name, "P_POWERUP_VH");
    EXPECT_EQ(first->particleRecords[0], prototype->particleRecords[0]);
    EXPECT_EQ(first->emitters[0]->particle, prototype->particleRecords[0].get());
    EXPECT_NE(first->emitters[0].get(), second->emitters[0].get());
    EXPECT_EQ(first->state, kEffectStopped);

    // Deleting copies, released or not, leaves the prototype whole.
    first->Release();
    first.reset();
    second.reset();
    std::unique_ptr<CGDynamicObject> third(CreateEffect("P_POWERUP_VH"));
    third->Start();
    Frame(*third, 50);
    EXPECT_EQ(Drawn(), 1u);
}

TEST_F(EffectLinkTest, AnEffectFromItsDefinitionHasRecordsOfItsOwn)
{
    std::unique_ptr<CGDynamicObject> prototyped(CreateEffect("P_POWERUP_VH"));
    std::unique_ptr<CGDynamicObject> own(CreateEffectFromDefinition("p_powerup_vh"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, "P_POWERUP_VH");
    EXPECT_NE(own->particleRecords[0], prototyped->particleRecords[0]);
    EXPECT_EQ(effectPrototypes.Size(), 1u);
}

TEST_F(EffectLinkTest, MissingOrBrokenEffectsAreNotMade)
{
    for (const char* name : {"P_NOSUCH", "P_MISSING", "P_BROKEN"}) {
        EXPECT_EQ(CreateEffect(name), nullptr) << name;
        EXPECT_EQ(CreateEffectAt(name, 0, 0, 0), nullptr) << name;
        EXPECT_EQ(CreateEffectFromDefinition(name), nullptr) << name;
    }
    EXPECT_TRUE(effectPrototypes.Empty());
    EXPECT_TRUE(freeDynamics.empty());
}

// A splash where the hero lands: placed, running, owned by the free
// effects; drawn each pass until it ends, then deleted.
TEST_F(EffectLinkTest, AOneShotFreeEffectPlaysAndIsDeletedAfterItEnds)
{
    CGDynamicObject* splash = CreateEffectAt("P_PLUSK", 64, 0.5f, 128);
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(freeDynamics, std::vector<CGDynamicObject*>{splash});
    EXPECT_EQ(splash->state, kEffectRunning);
    EXPECT_EQ(splash->placement._41, 64.0f);
    EXPECT_EQ(splash->placement._42, 0.5f);
    EXPECT_EQ(splash->placement._43, 128.0f);
    Pass(50);
    ASSERT_EQ(Drawn(), 2u);
    const RecordedDraw& draw = Recorder().Draws()[0];
    EXPECT_EQ(draw.state.world._41, 64.0f);
    EXPECT_EQ(draw.state.world._43, 128.0f);
    // Two steps of births, particles of five steps: the last ones die on
    // the seventh step, the effect stops on the eighth and goes on the ninth.
    for (int step = 2; step <= 8; ++step)
        Pass(50);
    EXPECT_EQ(Drawn(), 0u);
    ASSERT_EQ(freeDynamics.size(), 1u);
    EXPECT_EQ(splash->state, kEffectStopped);
    Pass(50);
    EXPECT_TRUE(freeDynamics.empty());
    EXPECT_EQ(Drawn(), 0u);
}

TEST_F(EffectLinkTest, TheEffectPassDrawsFreeEffectsNewestFirstThenAttachedOnes)
{
    CGDynamicObject* older = CreateEffectAt("P_POWERUP_VH", 1, 0, 0);
    CGDynamicObject* newer = CreateEffectAt("P_POWERUP_VH", 2, 0, 0);
    std::unique_ptr<CGDynamicObject> carried(CreateEffectFromDefinition("P_POWERUP_VH"));
    D3DXMATRIX at;
    carried->SetMatrix(*D3DXMatrixTranslation(&at, 3, 0, 0));
    carried->Start();
    AddAttachedDynamic(carried.get());
    SetCurrentVertexBuffer(reinterpret_cast<IDirect3DVertexBuffer8*>(older));
    Pass(50);
    ASSERT_EQ(Drawn(), 3u);
    EXPECT_EQ(Recorder().Draws()[0].state.world._41, 2.0f);
    EXPECT_EQ(Recorder().Draws()[1].state.world._41, 1.0f);
    EXPECT_EQ(Recorder().Draws()[2].state.world._41, 3.0f);
    EXPECT_EQ(GetCurrentVertexBuffer(), nullptr);
    EXPECT_EQ(Recorder().State().Get(D3DRS_ALPHATESTENABLE), 0u);
    EXPECT_EQ(Recorder().State().Get(D3DRS_ALPHABLENDENABLE), 0u);
    // A stopped one leaves without being drawn, the others keep their order.
    older->Stop();
    Pass(50);
    EXPECT_EQ(freeDynamics, std::vector<CGDynamicObject*>{newer});
    EXPECT_EQ(Drawn(), 4u); // two particles each of the newer and the carried one
    ClearFrameLists();
}

// The sparkle of a bonus item: kept by the item, removed with it.
TEST_F(EffectLinkTest, ASparkleIsRemovedOnceAndTheRestAtTheLevelsEnd)
{
    CGDynamicObject* sparkle = CreateEffectAt("P_POWERUP_VH", 0, 16, 0);
    CreateEffectAt("P_PLUSK", 0, 0, 0);
    CreateEffectAt("P_PLUSK", 0, 0, 0);
    ASSERT_EQ(freeDynamics.size(), 3u);
    EXPECT_TRUE(RemoveFreeDynamic(sparkle));
    EXPECT_EQ(freeDynamics.size(), 2u);
    EXPECT_FALSE(RemoveFreeDynamic(sparkle));
    EXPECT_FALSE(RemoveFreeDynamic(nullptr));
    DeleteFreeDynamics();
    EXPECT_TRUE(freeDynamics.empty());
}

// A scenery object that carries an effect: started part way through when
// placed, queued for the effect pass each frame it is drawn.
TEST_F(EffectLinkTest, ACarrierStartsItsEffectPrewarmedAndQueuesItWhenDrawn)
{
    const auto object = CreateObject("GLITTER");
    auto* carrier = dynamic_cast<CGObjectWithDynamic*>(object.get());
    ASSERT_NE(carrier, nullptr);
    ASSERT_NE(carrier->dynamic, nullptr);
    EXPECT_TRUE(effectPrototypes.Empty());
    carrier->SetPosition(200, 0, 0);
    carrier->Activate();
    EXPECT_EQ(carrier->dynamic->state, kEffectRunning);
    EXPECT_GE(carrier->dynamic->stepCount, 256);
    detailLevel = 1;
    carrier->Draw();
    ASSERT_EQ(attachedDynamics, std::vector<CGDynamicObject*>{carrier->dynamic});
    EXPECT_EQ(carrier->dynamic->placement._41, 200.0f);
    Pass(50);
    // Half a second of one birth a step, less one after a pause between
    // cycles.
    EXPECT_GE(Drawn(), 9u);
    EXPECT_LE(Drawn(), 10u);
    ClearFrameLists();
}

} // namespace
