/*
 * Notes from Add are summed into dry left and right buffers and a mono reverb send. Finish runs
 * that send through one reverb and adds it to both sides; any number of Add calls may come before
 * it.
 */
#include "tools/databuilder/sound/Mixer.h"
#include "tools/databuilder/sound/Reverb.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

Mixer::Mixer(double beatsPerMinute, double seconds, double leadIn)
    : secondsPerBeat_(60.0 / beatsPerMinute),
      leadIn_(leadIn),
      left_(FramesOf(seconds)),
      right_(left_.size()),
      send_(left_.size())
{
}

void Mixer::Add(const Part& part, const Instrument& instrument, float gain, float pan, float send)
{
    // Equal power across the field.
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    const auto leftGain = static_cast<float>(std::cos(angle) * gain);
    const auto rightGain = static_cast<float>(std::sin(angle) * gain);
    // Instruments are pure: a note played again (a drum hit, a repeated
    // chord tone) is rendered once.
    std::map<std::tuple<int, double, float>, Samples> rendered;
    for (const Note& note : part) {
        // The cache is keyed on pitch, length in beats and velocity only, so it is valid for a
        // single instrument and a single call.
        const auto key = std::make_tuple(note.pitch, note.beats, note.velocity);
        auto found = rendered.find(key);
        if (found == rendered.end())
            found = rendered.emplace(key, instrument(NoteHz(note.pitch), note.beats * secondsPerBeat_, note.velocity))
                        .first;
        const Samples& sound = found->second;
        const std::size_t first = FramesOf((note.beat + leadIn_) * secondsPerBeat_);
        // Sound that runs past the length set in the constructor is dropped. The send level
        // ignores pan.
        for (std::size_t i = 0; i < sound.size() && first + i < left_.size(); ++i) {
            left_[first + i] += sound[i] * leftGain;
            right_[first + i] += sound[i] * rightGain;
            send_[first + i] += sound[i] * gain * send;
        }
    }
}

Samples Mixer::Finish(double reverbSize, float reverbLevel) const
{
    Samples out(left_.size() * 2);
    Reverb reverb(reverbSize, 0.6);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        // The reverb is stepped once for every frame, in order, so its tail stops where the buffer
        // ends.
        const auto [l, r] = reverb.Process(send_[i]);
        out[2 * i] = left_[i] + l * reverbLevel;
        out[2 * i + 1] = right_[i] + r * reverbLevel;
    }
    return out;
}
