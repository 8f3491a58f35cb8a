/*
 * Fits interleaved stereo to the music's end plus a silent stretch, with a 10 ms ramp in and a
 * linear fade out.
 */
#include "tools/databuilder/sound/Music.h"

#include <algorithm>

Samples WithQuietEnds(Samples stereo, double musicEnd, double fade)
{
    constexpr double kFadeIn = 0.010;
    // Pads the buffer with silence, or cuts it, to whole stereo frames.
    stereo.resize(2 * FramesOf(musicEnd + kMusicSilentEnd), 0.0f);
    for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        const double t = static_cast<double>(frame) * kSampleTime;
        // With fade 1.2, a frame 0.6 s before musicEnd gets gain 0.5; past musicEnd the ratio goes
        // negative and clamps to 0.
        const double gain = std::clamp(std::min(t / kFadeIn, (musicEnd - t) / fade), 0.0, 1.0);
        stereo[2 * frame] *= static_cast<float>(gain);
        stereo[2 * frame + 1] *= static_cast<float>(gain);
    }
    return stereo;
}
