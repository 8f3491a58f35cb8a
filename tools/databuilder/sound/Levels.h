#pragma once
// Measuring and setting the level of a sound: peaks, loudness over short
// windows, and the final scaling into 16-bit samples.
#include "tools/databuilder/sound/Dsp.h"

#include <cstdint>
#include <vector>

// The largest magnitude of any sample.
float Peak(const Samples& samples);

// Root mean square of frames [first, last) over all channels.
double Rms(const Samples& samples, int channels, std::size_t first, std::size_t last);

// The loudness that is heard: the RMS of the loudest window of
// `windowFrames` frames (hop of a quarter window), or of the whole sound
// when it is shorter.
double LoudestRms(const Samples& samples, int channels, std::size_t windowFrames);

// Frames up to and including the last one whose magnitude reaches
// `fraction` of the peak: how long the sound is heard.
std::size_t AudibleFrames(const Samples& samples, int channels, float fraction);

// Scales the sound so that LoudestRms over `windowFrames` is `rmsDb`, then
// rounds peaks off smoothly below `ceilingDb` instead of clipping them.
void SetLoudness(Samples& samples, int channels, std::size_t windowFrames, double rmsDb, double ceilingDb);

// Cuts a mono sound after its last sample that reaches `fraction` of the
// peak, fading out over `fade` seconds past that point.
void TrimTail(Samples& samples, float fraction, double fade);

std::vector<std::int16_t> ToPcm16(const Samples& samples);
Samples FromPcm16(const std::int16_t* pcm, std::size_t count);
