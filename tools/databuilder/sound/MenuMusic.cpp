// The menu music: C major at 96 beats a minute, 28 bars after a one-beat
// pickup. A celesta ripples in eighths over a slow pad and a round bass, a
// breathy flute sings the tune, a soft kick, rim and shaker keep time.
// Intro, tune A, tune B, tune A with the celesta doubling it, a two-bar close.
#include "tools/databuilder/sound/Arrangement.h"
#include "tools/databuilder/sound/Instruments.h"
#include "tools/databuilder/sound/Music.h"

namespace {

constexpr double kTempo = 96;
constexpr int kIntro = 0, kTuneA = 2, kTuneB = 10, kTuneA2 = 18, kClose = 26, kEnd = 28;

const char* const kProgression[] = {
    "Cmaj7 Am7",                                // intro
    "Cmaj7 Am7 Fmaj7 G6 Cmaj7 Em7 Fmaj7 Gsus4", // A
    "Am Em F C Dm7 Em7 Fmaj7 Gsus4",            // B
    "Cmaj7 Am7 Fmaj7 G6 Cmaj7 Em7 Fmaj7 Gsus4", // A again
    "Fmaj7 Cmaj9",                              // close
};
constexpr int kSectionBars[] = {kIntro, kTuneA, kTuneB, kTuneA2, kClose};

const char* const kTuneAText = "E5:1.5 D5:0.5 C5:1 G4:1 "
                               "A4:1.5 C5:0.5 E5:1 D5:1 "
                               "C5:1.5 A4:0.5 F4:1 A4:1 "
                               "B4:2 D5:1 E5:1 "
                               "G5:1.5 E5:0.5 D5:1 C5:1 "
                               "B4:1.5 D5:0.5 G5:1 E5:1 "
                               "A5:1.5 G5:0.5 F5:1 C5:1 "
                               "D5:3 r:1";
const char* const kTuneBText = "C6:1 B5:0.5 A5:0.5 E5:2 "
                               "G5:1 B5:1 E5:2 "
                               "A5:1.5 G5:0.5 F5:1 C5:1 "
                               "E5:2 G5:2 "
                               "F5:1 E5:0.5 D5:0.5 A5:2 "
                               "G5:1 F5:0.5 E5:0.5 B5:2 "
                               "C6:1.5 A5:0.5 E5:1 F5:1 "
                               "G5:3 r:1";
const char* const kCloseText = "A5:1 G5:1 E5:2 C5:4";

double Beat(int bar) { return 4.0 * bar; }

std::vector<Chord> Section(int index) { return Chords(kProgression[index]); }

} // namespace

Samples MenuMusic()
{
    // One beat of pickup: the piece draws a breath before its first bar, so
    // it starts from silence as it ends in silence.
    Mixer mix(kTempo, (Beat(kEnd) + 1) * 60.0 / kTempo + 1.0, 1.0);
    mix.Add(Line("C5:1", -1.0), Swell, 0.12f, 0.0f, 0.6f);

    Part pads, ripples, bass;
    for (int s = 0; s < 5; ++s) {
        const auto chords = Section(s);
        pads = pads + Pads(chords, kSectionBars[s], 55, 1.0f);
        ripples = ripples + Arpeggio(chords, kSectionBars[s], "0.1.2.3.4.3.2.1.", 67, s == 0 ? 0.7f : 1.0f);
        bass = bass + BassLine(chords, kSectionBars[s], s == 2 ? "R.....R.O...F..." : "R.......F.......", 36, 1.0f);
    }
    mix.Add(pads, SoftPad, 0.07f, 0.0f, 0.7f);
    mix.Add(ripples, Celesta, 0.12f, 0.35f, 0.55f);
    mix.Add(bass, DeepBass, 0.3f, 0.0f, 0.05f);

    const Part tuneA2 = Line(kTuneAText, Beat(kTuneA2));
    mix.Add(Line(kTuneAText, Beat(kTuneA)) + Line(kTuneBText, Beat(kTuneB)) + tuneA2 + Line(kCloseText, Beat(kClose)),
            Flute, 0.22f, -0.1f, 0.45f);
    mix.Add(Transposed(tuneA2, 12), Celesta, 0.1f, -0.35f, 0.6f);

    const int bars = kClose - kTuneA;
    mix.Add(Hits("x.........x.....", kTuneA, bars, 0), Kick, 0.35f, 0.0f, 0.05f);
    mix.Add(Hits("........x.......", kTuneA, bars, 0), Rim, 0.12f, -0.15f, 0.3f);
    mix.Add(Hits("o.x.o.x.o.x.o.x.", kTuneA, bars, 0) + Hits("o.x.o.x.o.x.o.x.", kClose, 1, 0), Shaker, 0.09f, 0.3f,
            0.15f);

    const double musicEnd = (Beat(kEnd) + 1) * mix.SecondsPerBeat();
    return WithQuietEnds(mix.Finish(0.8, 1.0f), musicEnd, 1.6);
}
