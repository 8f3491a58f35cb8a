// The owner starting, turning and stopping the music while the worker
// refills and ends by itself, with the mixer pulling all along. Built with
// -DFLOEBOUND_TSAN=ON this shows any data race between the three threads.
#include "AudioTestSupport.h"

#include "audio/MusicThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using MusicRaceTest = MusicTest;

} // namespace

TEST_F(MusicRaceTest, PlayVolumeAndStopOverAndOver)
{
    // A piece that ends by itself on its first tick, and one that streams.
    const auto shortPiece = EncodeTone(11025, 2, 22050);
    const auto longPiece = EncodeTone(6 * 22050, 2, 22050);
    OutputPump pump(null.output, 4.0);
    for (int round = 0; round < 12; ++round) {
        const bool streams = round % 2 == 1;
        const auto& piece = streams ? longPiece : shortPiece;
        ASSERT_EQ(music.PlayMusic(piece.data(), piece.size()), 0) << "round " << round;
        // Turning the volume while the worker refills, or while it lets its
        // buffer go at the end of the short piece.
        const auto until = std::chrono::steady_clock::now() + (streams ? 300ms : 3000ms);
        for (int step = 0; std::chrono::steady_clock::now() < until && music.IsRunning(); ++step) {
            music.SetVolume(-(step * 37 % 3000));
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(music.Stop(), streams ? 0 : 1) << "round " << round;
        EXPECT_EQ(music.IsRunning(), 0);
    }
    EXPECT_GT(pump.Finish().size(), 0u);
}
