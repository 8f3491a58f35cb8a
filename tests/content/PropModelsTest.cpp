// The props of the boards as the game reads them from the built object
// archive: whole, in budget, facing outwards, still, sized for their place
// on the board, and dressed in skins that exist.
#include "ContentData.h"

#include "support/CaseName.h"
#include "tools/databuilder/ObjectsInfo.h"
#include "tools/databuilder/models/props/PropModels.h"

#include "scene/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct PropCase {
    std::string file;
    int budget;
};

void PrintTo(const PropCase& prop, std::ostream* out) { *out << prop.file; }

std::vector<PropCase> PropCases()
{
    std::vector<PropCase> cases;
    for (const PropModel& model : PropModels())
        cases.push_back({model.file, model.triangleBudget});
    return cases;
}

// The prop read from the archive by the game's binary reader, or null.
std::unique_ptr<CMesh> ReadProp(const std::string& file)
{
    const auto entry = ObjectArchive().find(file);
    if (entry == ObjectArchive().end())
        return nullptr;
    auto mesh = std::make_unique<CMesh>();
    mesh->LoadBinaryBytes(reinterpret_cast<const std::uint8_t*>(entry->second.data()), entry->second.size());
    return mesh;
}

D3DXVECTOR3 Position(const MeshVertex& v) { return {v.x, v.y, v.z}; }

class Props : public testing::TestWithParam<PropCase> {
protected:
    void SetUp() override
    {
        mesh = ReadProp(GetParam().file);
        ASSERT_NE(mesh, nullptr) << GetParam().file << " is not in the object archive";
    }
    std::unique_ptr<CMesh> mesh;
};

TEST_P(Props, ReadBackWholeWithinTheirBudget)
{
    EXPECT_EQ(mesh->name, GetParam().file) << "the root's name is the model's key, shared by its objects";
    EXPECT_GT(mesh->faceCount, 20);
    EXPECT_LE(mesh->faceCount, GetParam().budget);
    ASSERT_EQ(mesh->indices.size(), static_cast<std::size_t>(mesh->faceCount) * 3);
    ASSERT_EQ(mesh->vertices.size(), static_cast<std::size_t>(mesh->vertexCount));
    for (std::uint16_t index : mesh->indices)
        ASSERT_LT(index, mesh->vertexCount);
    // The gameplay moves props whole and plays no frames on them.
    EXPECT_EQ(mesh->keyCount, 0);
    EXPECT_TRUE(mesh->children.empty());
}

TEST_P(Props, FaceOutwardsWithUnitNormalsAndSkinCoordinates)
{
    // The side the renderer keeps (clockwise from the camera) must be the
    // side the vertex normals light. Smoothing lays the normals along the
    // knife edges of thin fins, so a few faces there graze the wrong way;
    // a part turned inside out would show as a large share.
    float area = 0, inward = 0;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const MeshVertex& a = mesh->vertices[mesh->indices[t]];
        const MeshVertex& b = mesh->vertices[mesh->indices[t + 1]];
        const MeshVertex& c = mesh->vertices[mesh->indices[t + 2]];
        D3DXVECTOR3 face;
        const D3DXVECTOR3 ab = Position(b) - Position(a), ac = Position(c) - Position(a);
        D3DXVec3Cross(&face, &ab, &ac);
        const D3DXVECTOR3 lit(a.nx + b.nx + c.nx, a.ny + b.ny + c.ny, a.nz + b.nz + c.nz);
        const float size = D3DXVec3Length(&face);
        area += size;
        if (D3DXVec3Dot(&face, &lit) < -0.2f * size * D3DXVec3Length(&lit))
            inward += size;
    }
    EXPECT_LT(inward, area * 0.02f) << "of the surface faces inwards";
    for (const MeshVertex& v : mesh->vertices) {
        EXPECT_NEAR(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz), 1.0f, 1e-3f);
        EXPECT_TRUE(v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1) << v.u << ", " << v.v;
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Props, testing::ValuesIn(PropCases()), CaseName());

struct Extent {
    D3DXVECTOR3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    explicit Extent(const CMesh& mesh)
    {
        for (const MeshVertex& v : mesh.vertices) {
            low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
            high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
        }
    }
};

TEST(PropSizes, FloesFillMostOfTheirCellAndCarryTheHeroJustAboveTheWater)
{
    for (const char* file : {"FLOE.OBG", "MOVINGFLOE.OBG", "MINE.OBG"}) {
        // Cells are 64 apart: a floe leaves a gap to its neighbours.
        const std::unique_ptr<CMesh> mesh = ReadProp(file);
        ASSERT_NE(mesh, nullptr) << file;
        const Extent extent(*mesh);
        for (float reach : {-extent.low.x, extent.high.x, -extent.low.z, extent.high.z}) {
            EXPECT_GT(reach, 22.0f) << file;
            EXPECT_LT(reach, 31.0f) << file;
        }
    }
    // The hero stands at +1 on the snow; a sinking floe leaves sight a unit
    // under water, so its ice reaches down to show through the water.
    for (const char* file : {"FLOE.OBG", "MOVINGFLOE.OBG"}) {
        const Extent extent(*ReadProp(file));
        EXPECT_GT(extent.high.y, 1.0f) << file;
        EXPECT_LT(extent.high.y, 4.0f) << file;
        EXPECT_LT(extent.low.y, -6.0f) << file;
    }
}

TEST(PropSizes, ItemsHoverAboutTheirOriginWithinAFloe)
{
    for (const char* file : {"FISH1.OBG", "FISH2.OBG", "FISH3.OBG", "FISH4.OBG", "FISH5.OBG", "MARLIN.OBG",
                             "ADDLIFE.OBG", "VIKINGHELMET.OBG", "SUPERHERO.OBG", "SNOWSTORM.OBG", "FASTMOVE.OBG",
                             "MOREFISH.OBG", "SMALLDIAMOND.OBG", "LARGEDIAMOND.OBG"}) {
        const std::unique_ptr<CMesh> mesh = ReadProp(file);
        ASSERT_NE(mesh, nullptr) << file;
        const Extent extent(*mesh);
        // They bob 16 above the floe and turn about the vertical axis.
        EXPECT_LT(std::fabs(extent.low.y + extent.high.y) * 0.5f, 4.0f) << file;
        EXPECT_LT(extent.high.y - extent.low.y, 30.0f) << file;
        for (float reach : {-extent.low.x, extent.high.x, -extent.low.z, extent.high.z})
            EXPECT_LT(reach, 30.0f) << file;
        EXPECT_GT(std::max(extent.high.x - extent.low.x, extent.high.y - extent.low.y), 10.0f) << file;
    }
}

TEST(PropSizes, TheCarriedFishHangsBelowTheHand)
{
    const std::unique_ptr<CMesh> load = ReadProp("SLOTFISH1.OBG");
    const std::unique_ptr<CMesh> fish = ReadProp("FISH1.OBG");
    ASSERT_TRUE(load && fish);
    const Extent hanging(*load), lying(*fish);
    EXPECT_LT(hanging.high.y - hanging.low.y, lying.high.x - lying.low.x) << "smaller than a fish on a floe";
    EXPECT_LT(hanging.low.y, -8.0f) << "head down";
    EXPECT_LT(hanging.high.y, 6.0f) << "only the tail above the hand";
}

// Definitions of the props: their skins exist in the texture archive the
// game reads model textures from; opaque props are opaque, the diamonds
// (drawn blended) are see-through but not so far that the alpha test drops them.
TEST(PropSkins, EveryPropDefinitionWearsASkinThatLoads)
{
    std::vector<std::string> files;
    for (const PropCase& prop : PropCases())
        files.push_back(prop.file);
    int dressed = 0;
    for (const ObjectDefinition& definition : GameDefinitions()) {
        if (std::find(files.begin(), files.end(), definition.meshFile) == files.end())
            continue;
        ++dressed;
        SCOPED_TRACE(definition.name);
        const Texels& skin = TexelsOf(definition.texture1);
        ASSERT_GT(skin.width, 0);
        int lowest = 255, highest = 0;
        for (int y = 0; y < skin.height; ++y)
            for (int x = 0; x < skin.width; ++x) {
                lowest = std::min(lowest, skin.Alpha(x, y));
                highest = std::max(highest, skin.Alpha(x, y));
            }
        if (definition.transparent) {
            EXPECT_GE(lowest, 128);
            EXPECT_LT(lowest, 255);
        } else {
            EXPECT_EQ(lowest, 255);
        }
    }
    EXPECT_EQ(dressed, static_cast<int>(files.size())) << "every prop is named by a definition";
}

} // namespace
