// Every scenery model with its skin and material, and the definitions that
// name them. Scenery belongs to one board, so it is unloaded between boards
// (class 3); the water stays (class 6).
#include "resources/Material.h"
#include "scene/Mesh.h"
#include "tools/databuilder/scenery/SceneryContent.h"
#include "tools/databuilder/scenery/SceneryModels.h"
#include "tools/databuilder/scenery/SceneryShapes.h"
#include "tools/databuilder/scenery/SceneStyles.h"

#include <functional>

namespace {

constexpr int kSceneryClass = 3;
constexpr const char* noTexture = "NONE";

// Land and ice: an ambient floor so the sides away from the light stay
// readable, the rest from the light.
const ModelMaterial lit{0x8C8C8C, 0xC8C8C8, 0x202020};
// The sky, the aurora and the water show their pictures as painted.
const ModelMaterial shining{0xFFFFFF, 0xFFFFFF, 0x000000};

// The pictures tile every this many units on the water.
constexpr float kWaterTile = 192.0f;

void FinishDome(CMesh& mesh)
{
    TurnInsideOut(mesh);
    NormalsUp(mesh);
}

void FinishCurtain(CMesh& mesh)
{
    FaceTowards(mesh, {0, 0, -1});
    NormalsUp(mesh);
}

// Texture coordinates from the position, so the ripples keep one size.
void FinishWater(CMesh& mesh)
{
    FaceTowards(mesh, {0, 1, 0});
    for (MeshVertex& v : mesh.vertices) {
        v.u = v.x / kWaterTile;
        v.v = v.z / kWaterTile;
    }
}

struct SceneryModel {
    const char* file;
    std::function<ModelNode(const char* file)> build;
    ModelMaterial material;
    std::function<void(CMesh&)> finish;
};

const std::vector<SceneryModel>& Models()
{
    static const std::vector<SceneryModel> models{
        {"SKYDOME.OBG", SkyDome, shining, FinishDome},
        {"ICEBERG_PEAK.OBG", [](const char* f) { return PeakedIceberg(f, 101); }, lit, {}},
        {"ICEBERG_TABLE.OBG", [](const char* f) { return TabularIceberg(f, 202); }, lit, {}},
        {"ICEBERG_TWIN.OBG", [](const char* f) { return TwinIceberg(f, 303); }, lit, {}},
        {"DRIFTICE.OBG", [](const char* f) { return DriftIce(f, 404); }, lit, {}},
        {"IGLOO.OBG", Igloo, lit, {}},
        {"SHORE.OBG", Shore, lit, {}},
        {"HILLS.OBG", Hills, lit, {}},
        {"STORMCLOUD.OBG", [](const char* f) { return StormCloud(f, 505); }, lit, {}},
        {"AURORA.OBG", AuroraCurtain, shining, FinishCurtain},
        {"WATER.OBG", WaterPlane, shining, FinishWater},
    };
    return models;
}

ObjectDefinition Scenery(const std::string& name, const std::string& mesh, const std::string& texture,
                         int transparent = 0)
{
    return {name, mesh, 1.0f, texture, noTexture, transparent, kSceneryClass, "-", 0};
}

// An object that shows only its effect, carried on a model that the scene
// loads anyway.
ObjectDefinition Carrier(const std::string& name, const std::string& mesh, const std::string& effect, int classId)
{
    return {name, mesh, 1.0f, noTexture, effect, 0, classId, "-", 0};
}

} // namespace

std::vector<SceneryMesh> SceneryMeshes()
{
    std::vector<SceneryMesh> meshes;
    for (const SceneryModel& model : Models()) {
        SceneryMesh out;
        out.file = model.file;
        out.material = std::make_unique<CGMaterial>();
        out.material->ambient = model.material.ambient;
        out.material->diffuse = model.material.diffuse;
        out.material->specular = model.material.specular;
        out.mesh = BuildMesh(model.build(model.file), Timeline{}, 0, out.material.get());
        if (model.finish)
            model.finish(*out.mesh);
        meshes.push_back(std::move(out));
    }
    return meshes;
}

std::vector<ObjectDefinition> SceneryDefinitions()
{
    std::vector<ObjectDefinition> table;
    static const char* const skies[SCENE_STYLES] = {"SkyDawn",  "SkyClear", "SkyVillage",
                                                    "SkyShore", "SkyNight", "SkyStorm"};
    for (int style = 0; style < SCENE_STYLES; ++style)
        table.push_back(Scenery(skies[style], "SKYDOME.OBG", SkyTextureName(style)));
    for (const char* dark : {"", "Dark"}) {
        const std::string ice = *dark ? "ICEBERG_DARK.JPG" : "ICEBERG_SKIN.JPG";
        const std::string d(dark);
        table.push_back(Scenery("IcebergPeak" + d, "ICEBERG_PEAK.OBG", ice));
        table.push_back(Scenery("IcebergTable" + d, "ICEBERG_TABLE.OBG", ice));
        table.push_back(Scenery("IcebergTwin" + d, "ICEBERG_TWIN.OBG", ice));
        table.push_back(Scenery("DriftIce" + d, "DRIFTICE.OBG", ice));
        table.push_back(Scenery("Hills" + d, "HILLS.OBG", *dark ? "HILLS_DARK.JPG" : "HILLS_SKIN.JPG"));
    }
    table.push_back(Scenery("Igloo", "IGLOO.OBG", "IGLOO_SKIN.JPG"));
    table.push_back(Scenery("Shore", "SHORE.OBG", "SHORE_SKIN.JPG"));
    table.push_back(Scenery("StormCloud", "STORMCLOUD.OBG", "STORMCLOUD_SKIN.JPG"));
    table.push_back(Scenery("Aurora", "AURORA.OBG", "AURORA_SKIN.DDS", 1));
    // Smoke shows from detail level 1, the snow and lightning from 1, the mist
    // only at 2.
    table.push_back(Carrier("IglooSmoke", "IGLOO.OBG", "P_SMOKE", 101));
    table.push_back(Carrier("Snowfall", "SKYDOME.OBG", "P_SNOWFALL", 101));
    table.push_back(Carrier("Blizzard", "SKYDOME.OBG", "P_BLIZZARD", 101));
    table.push_back(Carrier("Lightning", "SKYDOME.OBG", "P_LIGHTNING", 101));
    table.push_back(Carrier("SeaMist", "SKYDOME.OBG", "P_MIST", 102));
    return table;
}
