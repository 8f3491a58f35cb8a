// Once connected, the particle code makes real effects, and the free
// effects and the prototypes go with the renderer's device.
#include "GlEffectTest.h"

#include "gfx/DrawLists.h"
#include "gfx/RenderDevice.h"
#include "render/particles/EffectPrototypes.h"
#include "render/particles/FreeEffects.h"
#include "scene/DynamicLink.h"

namespace {

class DeviceLifeTest : public GlEffectTest {};

TEST_F(DeviceLifeTest, DestroyingTheDeviceDeletesFreeEffectsAndPrototypes)
{
    ASSERT_NE(CreateEffectAt("P_WYBUCH", 0, 0, 0), nullptr);
    ASSERT_NE(CreateEffectAt("P_PLUSK", 0, 0, 0), nullptr);
    EXPECT_EQ(freeDynamics.size(), 2u);
    EXPECT_EQ(effectPrototypes.Size(), 2u);
    DestroyRenderDevice();
    EXPECT_TRUE(freeDynamics.empty());
    EXPECT_TRUE(effectPrototypes.Empty());
}

// Effects carried by scene objects are made through the same connection.
TEST_F(DeviceLifeTest, TheDeviceConnectsEffectsForSceneObjects)
{
    CGDynamicObject* effect = CreateEffectFromDefinition("P_PLUSK");
    ASSERT_NE(effect, nullptr);
    StartDynamicPrewarmed(effect);
    EXPECT_TRUE(DynamicIsRunning(effect));
    DestroyDynamic(effect);
}

} // namespace
