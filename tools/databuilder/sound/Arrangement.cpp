/*
 * Turns a chord list, one chord per bar starting at `firstBar`, into Parts timed in beats. Pads
 * holds each voiced chord for the whole bar. Arpeggio and BassLine hand a step string to Pattern,
 * together with a rule that turns each mark into a pitch from that bar's chord. Transposed shifts
 * a finished part.
 */
#include "tools/databuilder/sound/Arrangement.h"

namespace {

constexpr int kBeatsPerBar = 4;
// One of sixteen steps in a four-beat bar, a quarter beat.
constexpr double kStep = kBeatsPerBar / 16.0;

// Notes at the marked steps of each bar, each lasting until the next mark
// (or the bar's end); `pitchOf` turns a mark into a pitch.
template <typename PitchOf>
Part Pattern(std::size_t bars, int firstBar, std::string_view steps, float velocity, PitchOf pitchOf)
{
    Part part;
    for (std::size_t bar = 0; bar < bars; ++bar) {
        // The bar's start in beats, so firstBar 2 starts at beat 8.
        const double top = (firstBar + static_cast<double>(bar)) * kBeatsPerBar;
        for (std::size_t i = 0; i < steps.size() && i < 16; ++i) {
            if (steps[i] == '.')
                continue;
            // A note runs over the dots after it, up to step 16 or the string's end. With "0..2",
            // '0' lasts 0.75 beats and '2' lasts 0.25 beats.
            std::size_t next = i + 1;
            while (next < steps.size() && next < 16 && steps[next] == '.')
                ++next;
            part.push_back({top + i * kStep, (next - i) * kStep, pitchOf(bar, steps[i]), velocity});
        }
    }
    return part;
}

} // namespace

Part Pads(const std::vector<Chord>& chords, int firstBar, int low, float velocity)
{
    Part part;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        for (int pitch : Voicing(chords[bar], low))
            part.push_back(
                {(firstBar + static_cast<double>(bar)) * kBeatsPerBar, double(kBeatsPerBar), pitch, velocity});
    }
    return part;
}

Part Arpeggio(const std::vector<Chord>& chords, int firstBar, std::string_view steps, int low, float velocity)
{
    return Pattern(chords.size(), firstBar, steps, velocity, [&](std::size_t bar, char mark) {
        const std::vector<int> tones = Voicing(chords[bar], low);
        // Mark '4' over a three-tone voicing gives tones[1] plus 12.
        const auto index = static_cast<std::size_t>(mark - '0');
        return tones[index % tones.size()] + 12 * static_cast<int>(index / tones.size());
    });
}

Part BassLine(const std::vector<Chord>& chords, int firstBar, std::string_view steps, int low, float velocity)
{
    return Pattern(chords.size(), firstBar, steps, velocity, [&](std::size_t bar, char mark) {
        const int root = BassNote(chords[bar], low);
        // Any mark other than 'O' or 'F' plays the root.
        return mark == 'O' ? root + 12 : mark == 'F' ? root + 7 : root;
    });
}

Part Transposed(Part part, int semitones)
{
    for (Note& note : part)
        note.pitch += semitones;
    return part;
}
