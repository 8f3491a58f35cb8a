// The background scenes: every board's scene file is read back by the game
// into the objects it was written from, every scenery object loads through
// the game's loaders, and the scenery keeps its triangle budgets, stays off
// the board and inside the sky.
#include "BuiltWorld.h"
#include "ContentData.h"

#include "support/CaseName.h"
#include "support/TempDir.h"
#include "tools/databuilder/scenery/SceneFile.h"
#include "tools/databuilder/scenery/SceneStyles.h"
#include "tools/databuilder/scenery/SceneryContent.h"
#include "tools/databuilder/scenery/SceneryModels.h"

#include "game/BoardLoader.h"
#include "render/BackgroundObjects.h"
#include "resources/ObjectDefinitions.h"
#include "scene/Mesh.h"
#include "scene/Model.h"
#include "render/particles/DynamicObject.h"
#include "resources/Texture.h"
#include "scene/ObjectWithDynamic.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

namespace {

namespace fs = std::filesystem;

// Returns an uppercased copy, for comparing written scene names with the names the game gives the
// objects it loads; for example "Igloo" becomes "IGLOO". Each byte goes through unsigned char
// because std::toupper is undefined for negative char values.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Class ids under 100 are treated as mesh objects in these tests; ids from 100 up are the ones
// checked below as effect carriers.
bool DrawsAMesh(const CGObject& object) { return object.classId < 100; }

// Every vertex of the object's model where the world has it.
template <typename Visit>
void ForEachVertex(const CGObject& object, const Visit& visit)
{
    // Only the root mesh of the model is visited, not any children it may have.
    const CMesh* mesh = object.instance->model->mesh;
    D3DXMATRIX world;
    // The instance's matrix is rebuilt before it is copied, so the transform applied is the one
    // this call produces from the object's placement.
    object.instance->RebuildMatrix();
    world = object.instance->world;
    for (const MeshVertex& v : mesh->vertices) {
        D3DXVECTOR3 p(v.x, v.y, v.z), out;
        D3DXVec3TransformCoord(&out, &p, &world);
        visit(out);
    }
}

// Load reads board N's scene file, Board/N.bm under the built folder, through the game's own
// LoadBackgroundScene. The tests then inspect backgroundObjects.
class Scenery : public BuiltWorld {
protected:
    void Load(int board) { LoadBackgroundScene((BuiltFolder() / "Board" / (std::to_string(board) + ".bm")).c_str()); }
};

// Checks the edges of the six-board runs: 1 and 6 are dawn, 7 is icebergs, 18 is village, 19 is
// shore, 30 is aurora and 36 is storm. Board 0 and board 37 fall outside every run and give -1.
TEST(SceneStyles, SixBoardsToAStyleFromDawnToTheStorm)
{
    EXPECT_EQ(BoardSceneStyle(1), SCENE_DAWN);
    EXPECT_EQ(BoardSceneStyle(6), SCENE_DAWN);
    EXPECT_EQ(BoardSceneStyle(7), SCENE_ICEBERGS);
    EXPECT_EQ(BoardSceneStyle(18), SCENE_VILLAGE);
    EXPECT_EQ(BoardSceneStyle(19), SCENE_SHORE);
    EXPECT_EQ(BoardSceneStyle(30), SCENE_AURORA);
    EXPECT_EQ(BoardSceneStyle(36), SCENE_STORM);
    EXPECT_EQ(BoardSceneStyle(0), -1);
    EXPECT_EQ(BoardSceneStyle(37), -1);
}

// One placement that EncodeSceneFile must refuse. `what` is printed as the case name through
// PrintTo.
struct RefusedScene {
    const char* what;
    ScenePlacement object;
};
void PrintTo(const RefusedScene& c, std::ostream* out) { *out << c.what; }

class SceneFileRefuses : public testing::TestWithParam<RefusedScene> {};

TEST_P(SceneFileRefuses, WhatTheReaderCouldNotGiveBack)
{
    // A valid placement goes first and the bad one second. The error must therefore name the bad
    // one as object 1, which shows that objects are counted from zero.
    const ScenePlacement fine{"Igloo", 1, 2, 3, 0, 0.5f, 0, 1};
    std::string bytes = "untouched", error;
    EXPECT_FALSE(EncodeSceneFile({fine, GetParam().object}, bytes, error));
    EXPECT_NE(error.find("scene object 1"), std::string::npos) << error;
}

// Used for the position that is not a number.
const float nan = std::numeric_limits<float>::quiet_NaN();
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileRefuses,
    testing::Values(RefusedScene{"empty name", {"", 0, 0, 0, 0, 0, 0, 1}},
                    RefusedScene{"name of 256 bytes", {std::string(256, 'A'), 0, 0, 0, 0, 0, 0, 1}},
                    RefusedScene{"position not a number", {"Igloo", nan, 0, 0, 0, 0, 0, 1}},
                    RefusedScene{"infinite scale",
                                 {"Igloo", 0, 0, 0, 0, 0, 0, std::numeric_limits<float>::infinity()}}),
    CaseName());

// Only one file per board number is checked, because the three difficulties share it.
TEST_F(Scenery, EveryBoardOfEveryDifficultyHasItsSceneFile)
{
    // Board N of each difficulty names background N (N + 100 at a
    // checkpoint); the file is shared by the three difficulties.
    for (int board = 1; board <= kScenesPerDifficulty; ++board)
        EXPECT_TRUE(fs::is_regular_file(BuiltFolder() / "Board" / (std::to_string(board) + ".bm"))) << board;
}

// Objects are matched by index, so the reader must keep the written order. Floats are compared
// exactly because what the file stores must come back unchanged.
TEST_F(Scenery, TheGameReadsBackEveryObjectOfEveryScene)
{
    for (int board = 1; board <= kScenesPerDifficulty; ++board) {
        const std::vector<ScenePlacement> written = BoardScene(board);
        Load(board);
        // The loop stops on a count mismatch, because indexing backgroundObjects by the written
        // count could run past its end.
        ASSERT_EQ(backgroundObjects.size(), written.size()) << "board " << board << ": an object could not be made";
        for (std::size_t i = 0; i < written.size(); ++i) {
            const CGObject& object = *backgroundObjects[i];
            const ScenePlacement& w = written[i];
            EXPECT_EQ(object.name, Upper(w.name)) << board;
            EXPECT_EQ(object.GetX(), w.x);
            EXPECT_EQ(object.GetY(), w.y);
            EXPECT_EQ(object.GetZ(), w.z);
            EXPECT_EQ(object.GetYaw(), w.yaw);
            EXPECT_EQ(object.scale, w.scale);
        }
    }
}

// Effect carriers (class 100 and up) must have started a dynamic effect. Every other object must
// have a named texture in slot 0.
TEST_F(Scenery, EverySceneryObjectLoadsWithItsMeshTextureOrEffect)
{
    for (const ObjectDefinition& d : SceneryDefinitions()) {
        const auto object = CreateObject(d.name);
        ASSERT_NE(object, nullptr) << d.name;
        ASSERT_NE(object->instance, nullptr) << d.name;
        EXPECT_GT(object->instance->model->faceCount, 0) << d.name << ": no mesh in the object archive";
        if (d.classId >= 100) {
            const auto* carrier = dynamic_cast<const CGObjectWithDynamic*>(object.get());
            ASSERT_NE(carrier, nullptr) << d.name;
            EXPECT_NE(carrier->dynamic, nullptr) << d.name << ": its effect " << d.texture2 << " did not load";
        } else {
            ASSERT_NE(object->instance->textures[0], nullptr) << d.name;
            EXPECT_FALSE(object->instance->textures[0]->name.empty()) << d.name << ": no texture " << d.texture1;
        }
    }
}

// Only mesh-drawing objects count toward a board's triangles. Each one is also held to the
// per-object budget, and a board of 1000 triangles or fewer counts as nearly empty.
TEST_F(Scenery, EachSceneStaysWithinItsTriangleBudget)
{
    for (int board = 1; board <= kScenesPerDifficulty; ++board) {
        Load(board);
        int triangles = 0;
        for (const auto& object : backgroundObjects) {
            if (!DrawsAMesh(*object))
                continue;
            EXPECT_LE(object->instance->model->faceCount, kSceneryObjectBudget) << object->name;
            triangles += object->instance->model->faceCount;
        }
        EXPECT_LE(triangles, kBackgroundBudget) << "board " << board;
        EXPECT_GT(triangles, 1000) << "board " << board << " is nearly empty";
    }
}

// The water's vertex extents, placed at the game's position, must reach past the dome's radius on
// all four sides.
TEST_F(Scenery, TheWaterPlaneCoversTheDomeWithinItsBudgetFacingUp)
{
    const auto water = CreateObject("WATER");
    ASSERT_NE(water, nullptr);
    const CMesh& mesh = *water->instance->model->mesh;
    EXPECT_LE(mesh.faceCount, kWaterBudget);
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const MeshVertex& v : mesh.vertices) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
    }
    // The game stands it at x 384, z 768; the dome stands round x 352, z 300.
    EXPECT_LT(384 + minX, 352 - kDomeRadius);
    EXPECT_GT(384 + maxX, 352 + kDomeRadius);
    EXPECT_LT(768 + minZ, 300 - kDomeRadius);
    EXPECT_GT(768 + maxZ, 300 + kDomeRadius);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[t]];
        const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
        // Kept (clockwise from above) triangles: their cross product points up.
        const float up = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
        ASSERT_GT(up, 0) << "triangle " << t / 3 << " faces down";
    }
}

// The sky is the last object whose name starts with "SKY". Each of its vertices must lie within
// 4800 of all four camera positions. Every other mesh object must keep each vertex out of the
// board box and inside the dome ellipsoid.
TEST_F(Scenery, SceneryStaysOffTheBoardAndInsideTheSky)
{
    // The board and the air the camera looks through above it.
    const auto overBoard = [](const D3DXVECTOR3& p) {
        // The box spans x and z from -100 to 800, and y from -9 to 400.
        return p.x > -100 && p.x < 800 && p.z > -100 && p.z < 800 && p.y > -9 && p.y < 400;
    };
    // Every camera position of play sees the whole dome before the far plane.
    const D3DXVECTOR3 cameras[] = {{64, 180, -260}, {640, 180, -260}, {64, 180, 256}, {640, 180, 256}};
    for (int board = 1; board <= kScenesPerDifficulty; ++board) {
        Load(board);
        const CGObject* sky = nullptr;
        for (const auto& object : backgroundObjects)
            if (object->name.rfind("SKY", 0) == 0)
                sky = object.get();
        ASSERT_NE(sky, nullptr) << "board " << board << " has no sky";
        const D3DXVECTOR3 centre(sky->GetX(), sky->GetY(), sky->GetZ());
        ForEachVertex(*sky, [&](const D3DXVECTOR3& p) {
            for (const D3DXVECTOR3& eye : cameras) {
                const D3DXVECTOR3 sight = p - eye;
                ASSERT_LT(D3DXVec3Length(&sight), 4800) << "board " << board << ": the far plane cuts the sky";
            }
        });
        for (const auto& object : backgroundObjects) {
            // The sky is skipped because it is the dome itself. Effect carriers are skipped
            // because they have no mesh to check here.
            if (object.get() == sky || !DrawsAMesh(*object))
                continue;
            ForEachVertex(*object, [&](const D3DXVECTOR3& p) {
                ASSERT_FALSE(overBoard(p))
                    << "board " << board << ": " << object->name << " at " << p.x << " " << p.y << " " << p.z;
                // Inside the dome: within its ellipsoid.
                const float across = std::hypot(p.x - centre.x, p.z - centre.z) / kDomeRadius;
                const float up = (p.y - centre.y) / kDomeHeight;
                ASSERT_LT(across * across + up * up, 0.97f)
                    << "board " << board << ": " << object->name << " pierces the sky";
            });
        }
    }
}

// Counts the effect-carrying objects over all boards. Each must hold a dynamic effect whose state
// is nonzero once the scene is loaded.
TEST_F(Scenery, SceneryEffectsRunFromTheStartOfTheBoard)
{
    int carriers = 0;
    for (int board = 1; board <= kScenesPerDifficulty; ++board) {
        Load(board);
        for (const auto& object : backgroundObjects) {
            const auto* carrier = dynamic_cast<const CGObjectWithDynamic*>(object.get());
            if (!carrier)
                continue;
            ++carriers;
            ASSERT_NE(carrier->dynamic, nullptr) << object->name;
            EXPECT_NE(carrier->dynamic->state, 0) << object->name << " was not started by Activate";
        }
    }
    EXPECT_GT(carriers, 36) << "smoke, snow and mist in many scenes";
}

} // namespace
