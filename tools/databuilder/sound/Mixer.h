#pragma once
// Plays parts of a score on instruments into a stereo mix with a shared
// reverb, at a fixed tempo.
#include "tools/databuilder/sound/Dsp.h"
#include "tools/databuilder/sound/Score.h"

#include <functional>

// Renders one note: its pitch in Hz, how long it is held in seconds, its
// velocity 0 … 1. The sound may ring on past the held time.
using Instrument = std::function<Samples(double hz, double held, float velocity)>;

class Mixer {
public:
    // Beat 0 (the first bar) falls `leadIn` beats after the start, so a
    // pickup can be written at negative beats.
    Mixer(double beatsPerMinute, double seconds, double leadIn);

    double SecondsPerBeat() const { return secondsPerBeat_; }

    // `pan` −1 (left) … 1 (right); `send` how much goes to the reverb.
    void Add(const Part& part, const Instrument& instrument, float gain, float pan, float send);

    // The dry mix with the reverb of everything sent, frames interleaved
    // left, right; as long as asked for in the constructor.
    Samples Finish(double reverbSize, float reverbLevel) const;

private:
    double secondsPerBeat_;
    double leadIn_;
    std::vector<float> left_, right_, send_;
};
