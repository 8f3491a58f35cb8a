#pragma once
// Whole levels played headless: no window, nothing drawn (the recording
// graphics device), stand-in models, the virtual clock, and the game's
// random generator set from a seed. The autoplayer steers the hero through
// the arrow keys; a scripted board plays its own moves.
#include "game/BoardFile.h"
#include "platform/Clock.h"

#include <filesystem>
#include <functional>
#include <memory>

struct LevelRun {
    bool won = false;      // the quota was delivered before the game was over
    bool timedOut = false; // a life was lost to the clock (the time limit was missed)
    int timeUsed = 0;      // ms of level clock at the end
    int livesLost = 0;     // deaths, whatever the lives gained
    int drowned = 0;       // of them in the water
    int killedByEnemy = 0; // of them by an enemy
    int frames = 0;
    // Scripted boards: every move was played, and the bonus the board
    // shows (demoBonusKind) was taken.
    bool movesPlayed = false;
    bool bonusTaken = false;

    // Won within the time limit, or for a scripted board, played out with
    // its bonus taken and no life lost.
    bool Passed(bool scripted) const;
};

class HeadlessWorld {
public:
    // A private working folder with the stand-ins, the recording device,
    // the virtual clock and a selected profile. Only one may exist at a time:
    // the game's state is global.
    HeadlessWorld();
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // False when the folder, the stand-ins or the device could not be made.
    bool Ready() const { return ready_; }

    // Plays `board` as board `number` of `difficulty`, read from a board
    // collection as the game reads it, with three lives, the random
    // generator and the clocks set from `seed`. A level that has not ended
    // after three times its time limit (plus a minute) counts as lost.
    LevelRun Play(const BoardDescription& board, int number, int difficulty, unsigned seed);

    // Called after every frame of play, e.g. to watch or record a run.
    void WatchFrames(std::function<void()> watcher) { watcher_ = std::move(watcher); }

private:
    bool WriteCollection(const BoardDescription& board, int number, int difficulty);

    std::filesystem::path folder_;
    std::filesystem::path previousFolder_;
    VirtualClock clock_{100000};
    struct Device;
    std::unique_ptr<Device> device_;
    bool ready_ = false;
    std::function<void()> watcher_;
};
