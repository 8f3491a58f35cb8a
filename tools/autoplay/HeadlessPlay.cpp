#include "tools/autoplay/HeadlessPlay.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/GameReset.h"
#include "game/HeroControl.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/PlacementSeed.h"
#include "platform/GameRandom.h"
#include "platform/PlatformState.h"
#include "render/Water.h"
#include "render/WorldReset.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "resources/ObjectDefinitions.h"
#include "resources/ResourceState.h"
#include "tests/support/RecordingDevice.h"
#include "tools/autoplay/StandInObjects.h"
#include "tools/boardfiles/BoardWriters.h"

#include "platform/Files.h"

#include <cstring>
#include <random>
#include <string>

namespace {

// The main loop's frame pacing.
constexpr int kFrameMs = 43;
constexpr int kLives = 3;

// Item kind of each bonus picture a demonstration board shows.
int DemoItemKind(int demoBonusKind)
{
    static const int kinds[] = {
        0, ITEM_ADD_LIFE, ITEM_MORE_FISHES, ITEM_FAST_MOVE, ITEM_VIKING_HELMET, ITEM_SNOW_STORM, ITEM_SUPER_HEROE};
    return demoBonusKind >= 0 && demoBonusKind <= 6 ? kinds[demoBonusKind] : 0;
}

// Items flagged as removed are not counted, so a lower count after play means an item was taken.
int ItemsOfKind(int kind)
{
    int count = 0;
    for (const auto& item : board.items)
        if (item->kind == kind && !(item->flags & kRemovedFlag))
            ++count;
    return count;
}

// The player of every run: a new profile at `difficulty`.
void StartFreshProfile(int difficulty)
{
    constexpr std::int32_t name[kNameLength] = {1, 2, 3, 4, 5};
    profiles[0] = UserProfile{};
    CreateProfile(0, name);
    profiles[0].difficulty = difficulty;
    SelectProfile(0);
}

// Two random numbers in the name keep separate runs apart. A failure to create the folder is
// ignored here and surfaces when the constructor changes into it.
std::filesystem::path MakeFolder()
{
    std::random_device entropy;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("floebound-autoplay-" + std::to_string(entropy()) + std::to_string(entropy()));
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace

bool LevelRun::Passed(bool scripted) const
{
    if (scripted)
        return movesPlayed && bonusTaken && livesLost == 0;
    return won && !timedOut;
}

struct HeadlessWorld::Device {
    RecordingRenderDevice recording;
};

// Any failing step returns early with ready_ still false, and Play then returns an empty LevelRun.
// Changing the current folder to folder_ makes the game's relative file paths resolve there.
HeadlessWorld::HeadlessWorld() : folder_(MakeFolder()), device_(std::make_unique<Device>())
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetResourceState();
    ResetGameState();
    std::error_code error;
    previousFolder_ = std::filesystem::current_path(error);
    std::filesystem::current_path(folder_, error);
    if (error)
        return;
    std::strncpy(startDirectory, folder_.c_str(), sizeof startDirectory - 1);
    SetClock(&clock_);
    if (!device_->recording.Open())
        return;
    // Kept loaded from level to level: nothing of them changes.
    if (!AddStandInObjects(folder_, CLASS_ID_OTHER, StandInFrames::HeroAndWife))
        return;
    BuildSineTable();
    ready_ = true;
}

HeadlessWorld::~HeadlessWorld()
{
    HoldArrowKey(0);
    ResetLevelState();
    ResetWorldState();
    device_->recording.Close();
    SetClock(nullptr);
    std::error_code ignored;
    std::filesystem::current_path(previousFolder_, ignored);
    std::filesystem::remove_all(folder_, ignored);
    ResetRenderGlobals();
    ResetPlatformState();
}

bool HeadlessWorld::WriteCollection(const BoardDescription& description, int number, int difficulty)
{
    // Record N is board N: the records before it are copies of it.
    std::string record, error;
    // A board that cannot be encoded writes nothing. A number of 0 would write an empty
    // collection. The file is replaced atomically.
    if (!EncodeBinaryBoard(description, record, error))
        return false;
    std::string collection;
    for (int i = 0; i < number; ++i)
        collection += record;
    const auto path = folder_ / "Board" / std::to_string(difficulty) / "Boards.bd";
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return WriteFileAtomically(path.string(), collection.data(), collection.size());
}

LevelRun HeadlessWorld::Play(const BoardDescription& description, int number, int difficulty, unsigned seed)
{
    LevelRun run;
    if (!ready_ || !WriteCollection(description, number, difficulty))
        return run;
    // Every run starts from the game's start values, whatever was played
    // before: a board plays the same alone or after others.
    ResetGameState();
    frameClock = FrameClock{};
    renderView = RenderView{};
    SetWaterLevel(kStartWaterLevel);
    waterColor = kStartWaterColor;
    HoldArrowKey(0);
    ClearFrameLists();
    StartFreshProfile(difficulty);
    SetGameRandState(seed);
    placementSeed = seed * 2654435761u;
    clock_.Set(100000 + seed * 7919u);
    frameClock.lastFrameTick = timeGetTime();
    levelCounters.livesCarried = kLives;
    // StartLevel reads the collection just written. The scripted flag and the starting count of
    // the demonstration item are taken before any frame runs, for comparison at the end.
    StartLevel(number);
    const bool scripted = board.isScripted != 0;
    const int demoKind = DemoItemKind(board.demoBonusKind);
    const int demoItems = ItemsOfKind(demoKind);

    AutoPlayer player;
    bool wasDying = false;
    // The frame limit is three time limits plus a minute, in frames. For a levelTimeout of 120000
    // ms, (360000 + 60000) / 43 gives 9767 frames.
    const int limit = (3 * board.levelTimeout + 60000) / kFrameMs;
    while (run.frames < limit && gameFlow.gameState == GS_PLAYING) {
        // Each frame moves the virtual clock by exactly kFrameMs, so time readings depend only on
        // the seed and the frame count.
        clock_.Advance(kFrameMs);
        frameClock.frameTime = kFrameMs;
        frameClock.lastFrameTick = timeGetTime();
        ++frameClock.frameNumber;
        ClearFrameLists();
        GetGraphicsRecorder().Clear();
        HoldArrowKey(player.NextKey());
        levelCounters.gameClock += frameClock.frameTime;
        UpdateHeroControl();
        // Nothing is seen: the world runs without its draw passes.
        UpdatePlayWorld();
        EvaluateLevelEnd();
        ++run.frames;
        const bool dying = theHero && theHero->state >= HS_KILLED && theHero->state <= HS_DROWNED;
        // A death is counted once, on the frame the hero first enters the states from HS_KILLED to
        // HS_DROWNED, not on every frame it stays there.
        if (dying && !wasDying) {
            ++run.livesLost;
            run.drowned += theHero->state == HS_DROWNED ? 1 : 0;
            run.killedByEnemy += theHero->state == HS_KILLED ? 1 : 0;
        }
        wasDying = dying;
        if (watcher_)
            watcher_();
    }
    HoldArrowKey(0);
    const int livesLeft = theHero ? theHero->lives : 0;
    run.timeUsed = board.levelElapsed;
    // These read the board and flow state before EndLevel runs. A scripted board counts as played
    // out when the state is back at GS_LEVEL_INTRO. Its bonus counts as taken when fewer items of
    // the demonstration kind remain than at the start.
    run.timedOut = levelTally.timeBonusAllowed == 0;
    run.won = gameFlow.gameState == GS_LEVEL_END && livesLeft > 0 && board.fishDelivered >= board.fishesToTake;
    run.movesPlayed = scripted && gameFlow.gameState == GS_LEVEL_INTRO;
    run.bonusTaken = scripted && demoKind != 0 && ItemsOfKind(demoKind) < demoItems;
    EndLevel();
    return run;
}
