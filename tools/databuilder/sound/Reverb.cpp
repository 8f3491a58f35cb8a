/*
 * Each side sums six comb delays fed by the same input, then passes the sum through three
 * all-passes in series. WithReverb drives one Reverb with a mono sound and adds the average of
 * both sides onto the dry signal.
 */
#include "tools/databuilder/sound/Reverb.h"

namespace {

// Delay lengths in samples at 22050 Hz, mutually prime so their echoes do
// not pile up; the right side runs a few samples longer.
constexpr std::array<std::size_t, 6> kCombLengths{558, 594, 638, 678, 711, 745};
constexpr std::array<std::size_t, 3> kAllPassLengths{278, 220, 112};
// Added to every right-side line so the two sides' echoes drift apart.
constexpr std::size_t kSpread = 11;

} // namespace

float Reverb::Comb::Process(float in, float feedback, float damping)
{
    const float out = line[at];
    // One-pole lowpass in the feedback loop: with damping 0 the fed-back echo is the raw output,
    // and larger damping keeps more of the old store, so highs fade faster each pass.
    store = out * (1.0f - damping) + store * damping;
    line[at] = in + store * feedback;
    // Circular index; the line must be non-empty, which the constructor guarantees.
    at = (at + 1) % line.size();
    return out;
}

float Reverb::AllPass::Process(float in)
{
    const float delayed = line[at];
    line[at] = in + delayed * 0.5f;
    at = (at + 1) % line.size();
    // A 0.5-gain all-pass that smears echoes in time without favouring any frequency.
    return delayed - in;
}

float Reverb::Side::Process(float in, float feedback, float damping)
{
    float sum = 0.0f;
    for (Comb& comb : combs)
        sum += comb.Process(in, feedback, damping);
    for (AllPass& allPass : allPasses)
        sum = allPass.Process(sum);
    return sum;
}

Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damping_(static_cast<float>(0.4 * damping))
{
    for (std::size_t i = 0; i < kCombLengths.size(); ++i) {
        left_.combs[i].line.assign(kCombLengths[i], 0.0f);
        right_.combs[i].line.assign(kCombLengths[i] + kSpread, 0.0f);
    }
    for (std::size_t i = 0; i < kAllPassLengths.size(); ++i) {
        left_.allPasses[i].line.assign(kAllPassLengths[i], 0.0f);
        right_.allPasses[i].line.assign(kAllPassLengths[i] + kSpread, 0.0f);
    }
}

std::pair<float, float> Reverb::Process(float in)
{
    // Six combs add up; scale so the tail sits near the input's level.
    const float scaled = in * 0.05f;
    return {left_.Process(scaled, feedback_, damping_), right_.Process(scaled, feedback_, damping_)};
}

Samples WithReverb(const Samples& dry, double size, double wet, double tail)
{
    // The input keeps flowing as zeros for the extra `tail` frames, so the tail rings on after the
    // dry sound stops.
    Samples out(dry.size() + FramesOf(tail), 0.0f);
    Reverb reverb(size, 0.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float in = i < dry.size() ? dry[i] : 0.0f;
        const auto [left, right] = reverb.Process(in);
        out[i] = in + static_cast<float>(wet) * 0.5f * (left + right);
    }
    return out;
}
