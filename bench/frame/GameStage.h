#pragma once
// The whole game run in the benchmark's process on a real data folder, as
// the game runs but without the logo pictures and on the virtual clock, so
// that every run plays the same frames: start-up, the busiest board, and
// frames of play steered by the autoplayer.
#include "platform/Clock.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <string>

enum class StageDevice { Recording, OpenGL };

struct BoardChoice {
    int difficulty = 0;
    int number = 1;
    int score = 0; // floes + items + 3 x enemies + 2 x mines + scenery objects
    int floes = 0, items = 0, enemies = 0, mines = 0, scenery = 0;
};

// Each part of a frame on the game's thread, in nanoseconds summed over the
// frames. The same frames are played three times: the world's update alone,
// whole frames untouched (CPU time), and whole frames through the timing
// device (time in the device's calls).
struct FrameSplit {
    int frames = 0;
    std::int64_t update = 0;     // the world's update alone
    std::int64_t frame = 0;      // the whole RunFrame, CPU time
    std::int64_t allThreads = 0; // the whole RunFrame, CPU time of every thread of the process
    std::int64_t layer = 0;      // in the device's calls but Present, less the timing's own cost
    std::int64_t mesa = 0;       // of that, inside OpenGL's draw calls
    std::int64_t present = 0;    // in Present (a rasteriser's wait for its picture)
    std::int64_t presentCpu = 0; // of that, CPU time
    std::int64_t draws = 0;
    std::int64_t preempted = 0; // device calls left out of the timing
    std::int64_t particles = 0; // live particle effects, summed over the frames
};

// A level load: wall time (which also waits for files and for the CPU) and
// CPU time of the game's thread, in ms.
struct LoadTimes {
    double wallMs = 0;
    double cpuMs = 0;
};

class GameStage {
public:
    // Enters `dataFolder` and starts the game in a window of the given
    // size on the given device, up to its first frame. Empty Error() when
    // it started.
    GameStage(const std::string& dataFolder, StageDevice device, int width, int height);
    ~GameStage();
    GameStage(const GameStage&) = delete;
    GameStage& operator=(const GameStage&) = delete;

    const std::string& Error() const { return error_; }
    // From the start of the process's game to the end of its first frame.
    double StartUpMs() const { return startUpMs_; }

    // The board with most on it over every set; loads each board once.
    BoardChoice FindBusiestBoard() const;
    // Level load: EndLevel and StartLevel of the board.
    LoadTimes LoadLevel(const BoardChoice& board, unsigned seed);
    // `frames` frames of play after `warmUp` frames, three times from the
    // same start (see FrameSplit). A level that ends is started again,
    // outside the timing.
    FrameSplit Play(const BoardChoice& board, int warmUp, int frames);

private:
    void RestartIfLeft(const BoardChoice& board, unsigned seed);
    template <class Frame>
    void PlayFrames(const BoardChoice& board, int warmUp, int frames, Frame&& frame);
    void UpdateWorld(const BoardChoice& board, int warmUp, int frames, FrameSplit& split);
    void WholeFrames(const BoardChoice& board, int warmUp, int frames, FrameSplit& split);
    void TimedFrames(const BoardChoice& board, int warmUp, int frames, FrameSplit& split);

    std::string error_;
    std::string previousFolder_;
    VirtualClock clock_{100000};
    HWND window_ = nullptr;
    bool deviceCreated_ = false;
    double startUpMs_ = 0;
};

// The process's peak resident memory in MB.
double PeakMemoryMb();
