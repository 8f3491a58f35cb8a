// The particle effects, loaded by the game from the built folder and played
// frame by frame on the recording device: each reads as what it is at the
// size of the board (a floe is 64 units), one-shot bursts end, sources keep
// going.
#include "BuiltWorld.h"

#include "support/CaseName.h"
#include "tools/databuilder/effects/Effects.h"

#include "platform/graphics/recording/GraphicsRecorder.h"
#include "gfx/RenderGlobals.h"
#include "render/particles/DynamicObject.h"
#include "resources/Effects.h"
#include "resources/ObjectDefinitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// What a few seconds of an effect showed, in units relative to where it was
// placed.
struct Observed {
    // Largest count of quads recorded in any single 50 ms frame.
    int peakParticles = 0;
    int particlesAtEnd = 0;
    // Stays -1 when the effect is still running at the last frame.
    int stoppedAtMs = -1; // when the effect stopped by itself
    float reach = 0;      // farthest particle centre, across
    float lowest = 1e9f, highest = -1e9f;
    float largest = 0;                  // widest quad
    float red = 0, green = 0, blue = 0; // mean tint of the particles drawn
};

// Layout of the four-vertex buffers the particles draw; Play reads recorded vertex bytes through
// it, so its size must equal the drawn vertex stride.
struct QuadVertex {
    float x, y, z;
    DWORD colour;
    float u, v;
};

// Treats the point as the row vector (x, y, z, 1) times the row-major matrix and drops w, so
// translation comes from the fourth row (_41.._43).
D3DXVECTOR3 Transformed(const QuadVertex& q, const D3DMATRIX& m)
{
    return {q.x * m._11 + q.y * m._21 + q.z * m._31 + m._41, q.x * m._12 + q.y * m._22 + q.z * m._32 + m._42,
            q.x * m._13 + q.y * m._23 + q.z * m._33 + m._43};
}

class Effects : public BuiltWorld {
protected:
    // Runs after the built world is set up, so the camera and clock below override whatever it
    // left.
    void SetUp() override
    {
        BuiltWorld::SetUp();
        // The in-play camera: high in front of the board, looking over it.
        renderView.cameraEye = D3DXVECTOR3(352, 180, -100);
        renderView.cameraTarget = D3DXVECTOR3(352, -300, 1000);
        const D3DXVECTOR3 up(0, 1, 0);
        D3DXMatrixLookAtLH(&viewMatrix, &renderView.cameraEye, &renderView.cameraTarget, &up);
        // Starts the clock well above zero; Play adds 50 to it each frame so the effect sees
        // steady 50 ms steps.
        frameClock.lastFrameTick = 100000;
    }

    // Plays the effect at `origin` for `seconds` in frames of 50 ms.
    Observed Play(const std::string& name, float seconds)
    {
        const D3DXVECTOR3 origin(300, 16, 400);
        std::unique_ptr<CGDynamicObject> effect(CreateEffect(name));
        Observed seen;
        // A missing effect fails the test but still returns the default Observed so callers can
        // finish.
        EXPECT_NE(effect, nullptr) << name;
        if (!effect)
            return seen;
        D3DXMATRIX at;
        D3DXMatrixTranslation(&at, origin.x, origin.y, origin.z);
        effect->SetMatrix(at);
        effect->Start();
        double red = 0, green = 0, blue = 0;
        long tinted = 0;
        // Twenty 50 ms frames per second, truncated; 4 seconds gives 80 frames.
        const int frames = static_cast<int>(seconds * 20);
        for (int frame = 0; frame < frames; ++frame) {
            frameClock.lastFrameTick += 50;
            // Clearing before each Draw keeps only this frame's calls, so particle counts are per
            // frame.
            GetGraphicsRecorder().Clear();
            effect->Draw();
            int particles = 0;
            for (const RecordedDraw& draw : GetGraphicsRecorder().Draws()) {
                // Only four-vertex DrawPrimitiveUP calls are counted as particles; other draws are
                // ignored.
                if (draw.call != GraphicsCall::DrawPrimitiveUP || draw.vertices.size() != 4 * sizeof(QuadVertex))
                    continue;
                ++particles;
                QuadVertex q[4];
                std::memcpy(q, draw.vertices.data(), sizeof q);
                D3DXVECTOR3 corners[4];
                for (int k = 0; k < 4; ++k)
                    corners[k] = Transformed(q[k], draw.state.world) - origin;
                // Corners 0 and 3 are taken as opposite corners, so their midpoint is the quad's
                // centre and their difference its diagonal.
                const D3DXVECTOR3 centre = (corners[0] + corners[3]) * 0.5f;
                const D3DXVECTOR3 diagonal = corners[3] - corners[0];
                // Reach is measured across the ground plane (x and z) only; height is tracked
                // separately in lowest and highest.
                seen.reach = std::max(seen.reach, std::hypot(centre.x, centre.z));
                seen.lowest = std::min(seen.lowest, centre.y);
                seen.highest = std::max(seen.highest, centre.y);
                // Diagonal times 0.7071 is the side of a square with that diagonal: a diagonal of
                // 141.4 gives a width of 100.
                seen.largest = std::max(seen.largest, D3DXVec3Length(&diagonal) * 0.7071f);
                // The colour is read as packed ARGB, taking red, green and blue bytes from the
                // first corner only and scaling each to 0..1.
                red += ((q[0].colour >> 16) & 0xFF) / 255.0;
                green += ((q[0].colour >> 8) & 0xFF) / 255.0;
                blue += (q[0].colour & 0xFF) / 255.0;
                ++tinted;
            }
            seen.peakParticles = std::max(seen.peakParticles, particles);
            seen.particlesAtEnd = particles;
            // State 0 marks a stopped effect; only the first such frame is kept, its end time in
            // ms: stopping during frame 19 gives 1000.
            if (effect->state == 0 && seen.stoppedAtMs < 0)
                seen.stoppedAtMs = (frame + 1) * 50;
        }
        // With no quad drawn the tint stays at zero rather than dividing by zero.
        if (tinted > 0) {
            seen.red = static_cast<float>(red / tinted);
            seen.green = static_cast<float>(green / tinted);
            seen.blue = static_cast<float>(blue / tinted);
        }
        // Release is called before the unique_ptr deletes the object, so cleanup runs on both
        // paths.
        effect->Release();
        return seen;
    }
};

TEST_F(Effects, EveryEffectDefinitionLoadsWithAllItsEmitters)
{
    for (const NamedEffect& named : AllEffects()) {
        const ObjectDefinition* definition = LookUpDefinition(named.name);
        ASSERT_NE(definition, nullptr) << named.name;
        CGDynamicObject loaded;
        ASSERT_TRUE(loaded.LoadFromFile(definition->meshFile)) << named.name;
        // Emitter counts are compared between the definition the builder wrote and what the game
        // read back from the mesh file.
        EXPECT_EQ(loaded.emitters.size(), named.file.emitters.size()) << named.name << ": an emitter lost its records";
        loaded.Release();
    }
}

TEST_F(Effects, TheMineExplosionFlashesFliesWideAndEnds)
{
    const Observed seen = Play("P_WYBUCH", 4);
    EXPECT_GE(seen.peakParticles, 30);
    EXPECT_GE(seen.largest, 150) << "the flash covers more than the mine's floe";
    EXPECT_GT(seen.reach, 90) << "fire and shards fly out over the neighbouring floes";
    EXPECT_LT(seen.reach, 320) << "but not across the board";
    EXPECT_GT(seen.highest, 80) << "smoke rises";
    EXPECT_GT(seen.red, seen.blue) << "fire, not ice";
    EXPECT_GT(seen.stoppedAtMs, 1000);
    EXPECT_LT(seen.stoppedAtMs, 3500) << "a one-shot burst ends";
}

TEST_F(Effects, TheSplashStaysLowAroundTheFloeAndEnds)
{
    const Observed seen = Play("P_PLUSK", 3);
    EXPECT_GE(seen.peakParticles, 12);
    EXPECT_GT(seen.reach, 40) << "the ring and the drops reach past the floe's edge";
    EXPECT_LT(seen.reach, 160);
    EXPECT_LT(seen.highest, 70) << "a splash, not a fountain";
    EXPECT_GE(seen.blue, seen.red) << "water-coloured";
    EXPECT_GT(seen.stoppedAtMs, 500);
    EXPECT_LT(seen.stoppedAtMs, 1600);
}

struct SparkleCase {
    const char* name;
    float red, green, blue; // the colour it is known by, roughly
};

// Lets gtest print a case by its effect name instead of raw bytes.
void PrintTo(const SparkleCase& c, std::ostream* out) { *out << c.name; }

// Combines the Effects fixture, for its camera and Play, with a SparkleCase parameter.
class Sparkles : public Effects, public testing::WithParamInterface<SparkleCase> {};

TEST_P(Sparkles, TwinkleAroundTheItemInTheirColourAndKeepGoing)
{
    const SparkleCase& c = GetParam();
    const Observed seen = Play(c.name, 8);
    EXPECT_EQ(seen.stoppedAtMs, -1) << "a sparkle lasts as long as its item";
    EXPECT_GT(seen.peakParticles, 0);
    EXPECT_LT(seen.peakParticles, 40) << "a handful of glints, cheap to draw";
    EXPECT_LT(seen.reach, 75) << "around the item, inside its floe";
    EXPECT_LT(seen.lowest, 20);
    EXPECT_GT(seen.highest, 15);
    // Colour distance is the sum of absolute channel differences, so 0.6 allows, say, 0.2 off on
    // each channel.
    const float distance = std::fabs(seen.red - c.red) + std::fabs(seen.green - c.green) +
                           std::fabs(seen.blue - c.blue);
    EXPECT_LT(distance, 0.6f) << "tint " << seen.red << " " << seen.green << " " << seen.blue;
}

INSTANTIATE_TEST_SUITE_P(
    Bonuses, Sparkles,
    testing::Values(SparkleCase{"P_POWERUP_VH", 1.0f, 0.85f, 0.45f}, SparkleCase{"P_POWERUP_SH", 1.0f, 0.55f, 0.4f},
                    SparkleCase{"P_POWERUP_SS", 0.85f, 0.97f, 1.0f}, SparkleCase{"P_POWERUP_AL", 1.0f, 0.55f, 0.65f},
                    SparkleCase{"P_POWERUP_FM", 0.85f, 1.0f, 0.45f}, SparkleCase{"P_POWERUP_MF", 0.7f, 0.92f, 1.0f},
                    SparkleCase{"P_SMALLDIAMOND", 0.88f, 0.98f, 1.0f},
                    SparkleCase{"P_LARGEDIAMOND", 0.9f, 0.85f, 0.95f}),
    CaseName());

TEST_F(Effects, SmokeRisesAndDriftsFromItsChimney)
{
    const Observed seen = Play("P_SMOKE", 10);
    EXPECT_EQ(seen.stoppedAtMs, -1);
    EXPECT_GT(seen.highest, 120);
    EXPECT_GT(seen.lowest, -10) << "smoke does not sink";
    EXPECT_LT(seen.reach, 120) << "a column, bent by the wind";
}

TEST_F(Effects, SnowFallsOverTheWholeBoard)
{
    const Observed seen = Play("P_SNOWFALL", 10);
    EXPECT_EQ(seen.stoppedAtMs, -1);
    EXPECT_GT(seen.reach, 550) << "across the board";
    EXPECT_LT(seen.lowest, -300) << "down from the sky to the water";
    EXPECT_GT(seen.peakParticles, 80);
    EXPECT_LT(seen.peakParticles, 400);
    EXPECT_LT(seen.largest, 16) << "flakes, not snowballs";
}

TEST_F(Effects, TheBlizzardDrivesSnowAndGusts)
{
    const Observed seen = Play("P_BLIZZARD", 6);
    EXPECT_EQ(seen.stoppedAtMs, -1);
    EXPECT_GT(seen.peakParticles, 250) << "thick driven snow";
    EXPECT_GT(seen.reach, 700);
    EXPECT_GT(seen.largest, 150) << "gusts of blown snow among the flakes";
}

TEST_F(Effects, LightningFlashesNowAndThenHighAndFarAcross)
{
    // Thirty seconds gives 600 frames, long enough for occasional flashes to appear at least once.
    const Observed seen = Play("P_LIGHTNING", 30);
    EXPECT_EQ(seen.stoppedAtMs, -1);
    EXPECT_GT(seen.peakParticles, 0) << "no flash in half a minute";
    EXPECT_LE(seen.peakParticles, 4) << "a few flashes at a time, not a glare";
    EXPECT_GT(seen.reach, 300) << "along the horizon, not one spot";
    EXPECT_GT(seen.largest, 400) << "bolts as tall as the clouds";
}

TEST_F(Effects, MistLiesLowAndWide)
{
    const Observed seen = Play("P_MIST", 20);
    EXPECT_EQ(seen.stoppedAtMs, -1);
    EXPECT_GT(seen.peakParticles, 3);
    EXPECT_LT(seen.highest, 150);
    EXPECT_GT(seen.largest, 250);
}

} // namespace
