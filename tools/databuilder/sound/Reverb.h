#pragma once
// A small hall: parallel damped comb filters into all-pass diffusers, one set
// per side with slightly different lengths so the tail spreads in stereo.
// It gives the sounds the same cold, open space.
#include "tools/databuilder/sound/Dsp.h"

#include <array>
#include <utility>

class Reverb {
public:
    // `size` 0 … 1 sets how long the tail rings, `damping` 0 … 1 how fast its
    // highs die.
    Reverb(double size, double damping);
    // One input sample in, one left and right sample of the tail out.
    std::pair<float, float> Process(float in);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0;
        float Process(float in, float feedback, float damping);
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
        float Process(float in);
    };
    struct Side {
        std::array<Comb, 6> combs;
        std::array<AllPass, 3> allPasses;
        float Process(float in, float feedback, float damping);
    };
    Side left_, right_;
    float feedback_, damping_;
};

// A mono sound with its own tail added at `wet` (dry level unchanged),
// longer by `tail` seconds.
Samples WithReverb(const Samples& dry, double size, double wet, double tail);
