// The hero, his wife and the enemies as the game reads them from the built
// object archive: every definition's mesh loads, holds every frame its
// animations are played at, keeps its frames and its triangle budget, and
// each animation moves the body the way its name says.
#include "ContentData.h"

#include "support/CaseName.h"
#include "tools/databuilder/ObjectsInfo.h"
#include "tools/databuilder/models/CharacterClips.h"
#include "tools/databuilder/models/Characters.h"
#include "tools/databuilder/models/EnemyClips.h"

#include "resources/FolderFile.h"
#include "scene/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// One character's mesh read with the game's binary reader from the lazy
// object archive, as LoadModel reads it.
std::unique_ptr<CMesh> LoadCharacter(const std::string& definition)
{
    const auto table = GameDefinitions();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const ObjectDefinition& d) { return d.name == definition; });
    EXPECT_NE(found, table.end()) << definition;
    if (found == table.end())
        return nullptr;
    CGFolderFile archive;
    archive.keepData = 0;
    EXPECT_TRUE(archive.Open((BuiltFolder() / "OBX" / "OBX.ff").string()));
    auto mesh = std::make_unique<CMesh>();
    EXPECT_TRUE(mesh->LoadBinaryFromArchive(archive, found->meshFile)) << found->meshFile << " is not in the archive";
    // LoadModel files the mesh under its root's name: the file name keeps
    // every object of the definition on one shared model.
    EXPECT_EQ(mesh->name, found->meshFile);
    for (const std::string& texture : {found->texture1, found->texture2})
        if (texture != "NONE")
            EXPECT_EQ(TexelsOf(texture).width, TexelsOf(texture).height) << texture;
    return mesh;
}

int Triangles(const CMesh& frame)
{
    int count = frame.faceCount;
    for (const auto& child : frame.children)
        count += Triangles(*child);
    return count;
}

// The frames the game's model will hold: every animated node's key count.
void KeyCounts(const CMesh& frame, std::vector<int>& counts)
{
    if (frame.keyCount > 0)
        counts.push_back(frame.keyCount);
    for (const auto& child : frame.children)
        KeyCounts(*child, counts);
}

// A node's matrix at an animation frame, as CModel builds it.
D3DXMATRIX Local(const CMesh& frame, int i)
{
    if (frame.keyCount <= 0)
        return frame.matrix;
    i %= frame.keyCount;
    D3DXMATRIX s, r, t;
    const ScaleKey& sk = frame.scaleKeys[static_cast<std::size_t>(i)];
    const RotationKey& rk = frame.rotationKeys[static_cast<std::size_t>(i)];
    const PositionKey& pk = frame.positionKeys[static_cast<std::size_t>(i)];
    const D3DXVECTOR3 axis(rk.ax, rk.ay, rk.az);
    D3DXMatrixScaling(&s, sk.sx, sk.sy, sk.sz);
    D3DXMatrixRotationAxis(&r, &axis, rk.angle);
    D3DXMatrixTranslation(&t, pk.x, pk.y, pk.z);
    return s * r * t;
}

// Where a node's origin is in the model at a frame (model space, y up).
D3DXVECTOR3 NodeAt(CMesh& root, const std::string& name, int i)
{
    CMesh* node = root.FindFrame(name);
    EXPECT_NE(node, nullptr) << name;
    if (!node)
        return {};
    D3DXMATRIX world;
    D3DXMatrixIdentity(&world);
    for (CMesh* n = node; n; n = n->parent)
        world = world * Local(*n, i);
    return {world(3, 0), world(3, 1), world(3, 2)};
}

struct Character {
    std::string definition;
    int budget;
    int frames; // the frames its animations reach
};

void PrintTo(const Character& c, std::ostream* os) { *os << c.definition; }

std::vector<Character> AllCharacters()
{
    std::vector<Character> all{{"Heroe", heroTriangleBudget, heroFrameCount},
                               {"Wife", wifeTriangleBudget, wifeFrameCount}};
    for (const EnemyClips& clips : AllEnemyClips())
        all.push_back({clips.name, enemyTriangleBudget, clips.FrameCount()});
    return all;
}

class CharacterTest : public testing::TestWithParam<Character> {};

TEST_P(CharacterTest, LoadsWithItsFramesWithinBudget)
{
    const std::unique_ptr<CMesh> mesh = LoadCharacter(GetParam().definition);
    ASSERT_NE(mesh, nullptr);
    const int triangles = Triangles(*mesh);
    EXPECT_GT(triangles, GetParam().budget / 3) << "too plain to read as a character";
    EXPECT_LE(triangles, GetParam().budget);
    std::vector<int> counts;
    KeyCounts(*mesh, counts);
    ASSERT_FALSE(counts.empty()) << "nothing is animated";
    // Every animated node holds the same frames, all the slots reach.
    for (int count : counts)
        EXPECT_EQ(count, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterTest, testing::ValuesIn(AllCharacters()),
                         [](const testing::TestParamInfo<Character>& info) {
                             return CaseNameOf(info.param.definition);
                         });

TEST(CharacterFrames, TheHeroHasHisSlotAndTheWifeHerRibbonAndBeads)
{
    const std::unique_ptr<CMesh> hero = LoadCharacter("Heroe");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->FindFrame("SLOT1"), nullptr);
    // The carried fish shows in front of him, at chest height.
    const D3DXVECTOR3 slot = NodeAt(*hero, "SLOT1", 350);
    EXPECT_LT(slot.z, -4);
    EXPECT_GT(slot.y, 12);

    const std::unique_ptr<CMesh> wife = LoadCharacter("Wife");
    ASSERT_NE(wife, nullptr);
    for (const char* name : {"kokarda", "korale"}) {
        const CMesh* frame = wife->FindFrame(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_GT(frame->faceCount, 20) << name << " must show its second texture";
    }
}

// The root's height over a clip, frame by frame.
std::vector<float> Heights(CMesh& mesh, int first, int last)
{
    std::vector<float> heights;
    for (int i = first; i <= last; ++i)
        heights.push_back(NodeAt(mesh, mesh.name, i).y);
    return heights;
}

// Up to one peak, then down: the shape of a jump that lands where it left.
void ExpectLeap(const std::vector<float>& heights, float atLeast, const std::string& what)
{
    const auto peak = std::max_element(heights.begin(), heights.end());
    EXPECT_GE(*peak, atLeast) << what << " never leaves the ground";
    EXPECT_NEAR(heights.front(), 0, 0.01f) << what;
    EXPECT_NEAR(heights.back(), 0, 0.01f) << what << " does not land";
    EXPECT_TRUE(std::is_sorted(heights.begin(), peak + 1)) << what << " dips on the way up";
    EXPECT_TRUE(std::is_sorted(peak, heights.end(), std::greater<>())) << what << " rises on the way down";
}

TEST(CharacterMotion, HeroJumpsCrouchThenLeapAndLand)
{
    const std::unique_ptr<CMesh> hero = LoadCharacter("Heroe");
    ASSERT_NE(hero, nullptr);
    for (const CharacterClip& clip : HeroClips()) {
        if (clip.slot > 3)
            continue;
        ExpectLeap(Heights(*hero, clip.first, clip.last), 5, clip.use);
        // The game keeps him on his floe for the first 40%: he crouches there.
        const int crouchEnd = clip.first + (clip.last - clip.first) * 2 / 5;
        float lowest = 1e9f;
        for (int i = clip.first; i <= crouchEnd; ++i) {
            EXPECT_LT(NodeAt(*hero, hero->name, i).y, 3.0f) << clip.use << " leaves before the crouch ends";
            lowest = std::min(lowest, NodeAt(*hero, "HIPS", i).y);
        }
        EXPECT_LT(lowest, NodeAt(*hero, "HIPS", 0).y - 1.5f) << clip.use << " does not crouch";
    }
}

TEST(CharacterMotion, HeroDeathsAndCheerLookLikeThemselves)
{
    const std::unique_ptr<CMesh> hero = LoadCharacter("Heroe");
    ASSERT_NE(hero, nullptr);
    const float standingHead = NodeAt(*hero, "HEAD", 350).y;
    // Drowned: sinks out of sight.
    EXPECT_LT(NodeAt(*hero, "HEAD", 228).y, -15);
    // Killed: lies flat at the end.
    EXPECT_LT(NodeAt(*hero, "HEAD", 129).y, 10);
    // Time over: sits down with his head low.
    EXPECT_LT(NodeAt(*hero, "HIPS", 522).y, NodeAt(*hero, "HIPS", 350).y - 4);
    EXPECT_LT(NodeAt(*hero, "HEAD", 522).y, standingHead - 4);
    // Level complete: both hands up over his head at some point, and off the ground.
    bool cheered = false;
    for (int i = 550; i <= 664; ++i)
        cheered = cheered || (NodeAt(*hero, "HAND_L", i).y > NodeAt(*hero, "HEAD", i).y &&
                              NodeAt(*hero, "HAND_R", i).y > NodeAt(*hero, "HEAD", i).y);
    EXPECT_TRUE(cheered);
    const auto heights = Heights(*hero, 550, 664);
    EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 5);
    // Standing loops without a jolt.
    EXPECT_NEAR(NodeAt(*hero, "HAND_L", 350).y, NodeAt(*hero, "HAND_L", 382).y, 0.01f);
}

TEST(CharacterMotion, HeroBumpsLeapForwardAndComeBack)
{
    const std::unique_ptr<CMesh> hero = LoadCharacter("Heroe");
    ASSERT_NE(hero, nullptr);
    for (const CharacterClip& clip : HeroClips()) {
        if (clip.slot < 4 || clip.slot > 6)
            continue;
        float forward = 0;
        for (int i = clip.first; i <= clip.last; ++i)
            forward = std::min(forward, NodeAt(*hero, hero->name, i).z);
        EXPECT_LT(forward, -4) << clip.use << " does not go at the enemy";
        EXPECT_NEAR(NodeAt(*hero, hero->name, clip.last).z, 0, 0.01f) << clip.use << " does not come back";
    }
}

TEST(CharacterMotion, WifeMournsOnHerKneesAndCheersWithArmsUp)
{
    const std::unique_ptr<CMesh> wife = LoadCharacter("Wife");
    ASSERT_NE(wife, nullptr);
    EXPECT_LT(NodeAt(*wife, "HIPS", 124).y, NodeAt(*wife, "HIPS", 0).y - 3);
    bool cheered = false;
    for (int i = 160; i <= 274; ++i)
        cheered = cheered || NodeAt(*wife, "HAND_L", i).y > NodeAt(*wife, "HEAD", i).y;
    EXPECT_TRUE(cheered);
    // The looping clips end where they start.
    for (const auto [first, last] : {std::pair{160, 274}, std::pair{470, 512}})
        EXPECT_NEAR(NodeAt(*wife, "HAND_R", first).y, NodeAt(*wife, "HAND_R", last).y, 0.01f);
}

} // namespace

void PrintTo(const EnemyClips& c, std::ostream* os) { *os << c.name; }

namespace {

class EnemyMotionTest : public testing::TestWithParam<EnemyClips> {};

TEST_P(EnemyMotionTest, StillPoseStartsEveryClipAndTheJumpLeaps)
{
    const EnemyClips& clips = GetParam();
    const std::unique_ptr<CMesh> enemy = LoadCharacter(clips.name);
    ASSERT_NE(enemy, nullptr);
    const float headStill = NodeAt(*enemy, "HEAD", 0).y;
    for (int frame : {clips.idleFirst, clips.idleLast, clips.jumpFirst, clips.jumpLast, clips.deathFirst})
        EXPECT_NEAR(NodeAt(*enemy, "HEAD", frame).y, headStill, 0.01f) << "frame " << frame << " is not the still pose";
    ExpectLeap(Heights(*enemy, clips.jumpFirst, clips.jumpLast), 5, "the jump");
    // It stays on its floe through the crouch the boards give it.
    const int crouchEnd = clips.jumpFirst +
                          static_cast<int>(static_cast<float>(clips.jumpLast - clips.jumpFirst) * clips.crouch);
    for (int i = clips.jumpFirst; i < crouchEnd; ++i)
        EXPECT_LT(NodeAt(*enemy, enemy->name, i).y, 3.0f) << "frame " << i;
    // Death ends on its back (the game removes the body two frames early).
    D3DXMATRIX rolled = Local(*enemy, clips.deathLast - 2);
    EXPECT_LT(rolled(1, 1), -0.5f) << "not turned over at the end of its death";
}

INSTANTIATE_TEST_SUITE_P(Enemies, EnemyMotionTest, testing::ValuesIn(AllEnemyClips()),
                         [](const testing::TestParamInfo<EnemyClips>& info) { return CaseNameOf(info.param.name); });

} // namespace
