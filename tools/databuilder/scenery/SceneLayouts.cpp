// Where the scenery of each board stands. Everything is placed round one
// centre a little in front of the board, at a distance and angle (0 straight
// ahead, +z; positive towards +x), well clear of the board (x, z in
// -32..736) and inside the sky dome.
#include "tools/databuilder/draw/Noise.h"
#include "tools/databuilder/scenery/SceneryContent.h"
#include "tools/databuilder/scenery/SceneryModels.h"
#include "tools/databuilder/scenery/SceneStyles.h"

#include <cmath>

namespace {

constexpr float kCentreX = 352.0f, kCentreZ = 300.0f;
constexpr float kSkyY = -9.0f;     // the dome's horizon at the water
constexpr float kGroundY = -15.0f; // icebergs, shore and hills
constexpr float kDegrees = 0.017453293f;

class Scene {
public:
    explicit Scene(int board) : random_(static_cast<std::uint32_t>(board) * 977u + 5u) {}

    float Between(float low, float high) { return random_.Between(low, high); }

    // An object `distance` out at `angle` degrees, turned to face the centre
    // (a model's front is -z) plus `turn` degrees.
    ScenePlacement& Around(const std::string& name, float angle, float distance, float y, float scale, float turn = 0)
    {
        const float a = angle * kDegrees;
        return At(name, kCentreX + distance * std::sin(a), y, kCentreZ + distance * std::cos(a), scale,
                  a + turn * kDegrees);
    }
    ScenePlacement& At(const std::string& name, float x, float y, float z, float scale, float yaw = 0)
    {
        ScenePlacement p;
        p.name = name;
        p.x = x, p.y = y, p.z = z;
        p.yaw = yaw;
        p.scale = scale;
        placements_.push_back(p);
        return placements_.back();
    }

    // Icebergs spread over an arc of angles, of the kinds given in turn.
    void Icebergs(int count, float fromAngle, float toAngle, float near, float far, float small, float large,
                  const char* suffix)
    {
        static const char* const kinds[] = {"IcebergPeak", "IcebergTable", "IcebergTwin"};
        for (int i = 0; i < count; ++i) {
            const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
            const float angle = fromAngle + (toAngle - fromAngle) * t + Between(-6, 6);
            const std::string kind = std::string(kinds[(i + static_cast<int>(Between(0, 3))) % 3]) + suffix;
            Around(kind, angle, Between(near, far), kGroundY, Between(small, large), Between(-60, 60));
        }
    }

    // Loose ice on the open water either side of the board and beyond it.
    void Drift(int count, const char* suffix)
    {
        for (int i = 0; i < count; ++i) {
            const int side = i % 3;
            const float x = side == 0 ? Between(-460, -200) : side == 1 ? Between(900, 1160) : Between(-200, 900);
            const float z = side == 2 ? Between(880, 1150) : Between(120, 1100);
            At(std::string("DriftIce") + suffix, x, -9.0f, z, Between(0.7f, 1.6f), Between(0, 6.28f));
        }
    }

    void Sky(const char* name) { At(name, kCentreX, kSkyY, kCentreZ, 1.0f); }
    void Land(const char* name) { At(name, kCentreX, kGroundY, kCentreZ, 1.0f); }

    // Igloos along the shore's flat top, some with smoke at the top.
    void Village(int count, int smoking)
    {
        for (int i = 0; i < count; ++i) {
            const float angle = -34 + 68 * static_cast<float>(i) / static_cast<float>(count - 1) + Between(-5, 5);
            const float distance = kShoreRadius + Between(90, kShoreDepth - 70);
            const float scale = Between(1.4f, 1.9f);
            const ScenePlacement igloo = Around("Igloo", angle, distance, kGroundY + kShoreTop - 3, scale,
                                                Between(-25, 25));
            if (i % (count / smoking) == 1)
                At("IglooSmoke", igloo.x, igloo.y + 58 * scale, igloo.z, 1.0f);
        }
    }

    std::vector<ScenePlacement> Take() { return std::move(placements_); }

private:
    Random random_;
    std::vector<ScenePlacement> placements_;
};

} // namespace

std::vector<ScenePlacement> BoardScene(int board)
{
    Scene s(board);
    switch (BoardSceneStyle(board)) {
    case SCENE_DAWN:
        s.Sky("SkyDawn");
        s.Icebergs(3, -35, 35, 1750, 1950, 0.45f, 0.7f, "");
        s.Drift(6, "");
        s.At("SeaMist", kCentreX, 25, 1150, 1.0f);
        break;
    case SCENE_ICEBERGS:
        s.Sky("SkyClear");
        s.Icebergs(7, -62, 62, 1350, 1850, 0.6f, 1.0f, "");
        s.Drift(8, "");
        break;
    case SCENE_VILLAGE:
        s.Sky("SkyVillage");
        s.Land("Shore");
        s.Land("Hills");
        s.Village(5, 2);
        s.Drift(4, "");
        s.At("Snowfall", kCentreX, 420, 700, 1.0f);
        break;
    case SCENE_SHORE:
        s.Sky("SkyShore");
        s.Land("Shore");
        s.Land("Hills");
        s.Icebergs(2, -55, 55, 950, 1050, 0.6f, 0.8f, "");
        s.Drift(6, "");
        s.At("SeaMist", kCentreX, 25, 1100, 1.0f);
        break;
    case SCENE_AURORA:
        // The camera sees only a few degrees of sky: the curtains hang
        // low over an open horizon, their bright hems just above the sea.
        s.Sky("SkyNight");
        s.Icebergs(3, -45, 45, 1200, 1450, 0.6f, 0.9f, "Dark");
        for (float angle : {-32.0f, 0.0f, 32.0f})
            s.Around("Aurora", angle + s.Between(-6, 6), s.Between(1600, 1700), s.Between(40, 80), 1.0f);
        s.Drift(5, "Dark");
        break;
    case SCENE_STORM:
        s.Sky("SkyStorm");
        for (int i = 0; i < 5; ++i)
            s.Around("StormCloud", -50 + 25 * static_cast<float>(i) + s.Between(-6, 6), s.Between(1500, 1800),
                     s.Between(170, 280), s.Between(0.9f, 1.3f), s.Between(-20, 20));
        s.Icebergs(4, -50, 50, 1300, 1750, 0.6f, 0.95f, "Dark");
        s.Drift(6, "Dark");
        s.At("Blizzard", kCentreX, 420, 700, 1.0f);
        // Among the cloud banks, their feet on the horizon.
        s.At("Lightning", kCentreX, 200, kCentreZ + 1650, 1.0f);
        s.At("SeaMist", kCentreX, 25, 1000, 1.0f);
        break;
    default: break;
    }
    return s.Take();
}
