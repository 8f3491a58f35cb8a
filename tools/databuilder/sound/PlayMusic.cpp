// The board music: D major at 132 beats a minute, 36 bars after a one-beat
// pickup. Ice bells arpeggiate over a pad, a square lead carries the tune, a
// bouncing bass and a light beat drive it. Intro, tune A, tune B, tune A
// doubled by bells, a quiet bridge, a closing phrase and a final chord.
#include "tools/databuilder/sound/Arrangement.h"
#include "tools/databuilder/sound/Instruments.h"
#include "tools/databuilder/sound/Music.h"

namespace {

constexpr double kTempo = 132;
constexpr int kIntro = 0, kTuneA = 4, kTuneB = 12, kTuneA2 = 20, kBridge = 28, kOutro = 32, kEnd = 36;

const char* const kProgression[] = {
    "D G D A",              // intro
    "D A/C# Bm G D A G A",  // A
    "G A F#m Bm G A Bm A",  // B
    "D A/C# Bm G D A G A",  // A again
    "Gmaj7 F#m7 Em7 Asus4", // bridge
    "G A D D",              // close
};
constexpr int kSectionBars[] = {kIntro, kTuneA, kTuneB, kTuneA2, kBridge, kOutro};

const char* const kTuneAText = "A4:0.5 D5:0.5 F#5:0.5 A5:1 F#5:0.5 G5:0.5 A5:0.5 "
                               "E5:1.5 C#5:0.5 E5:0.5 A5:1.5 "
                               "B5:1 A5:0.5 F#5:0.5 D5:1 F#5:0.5 E5:0.5 "
                               "D5:0.5 B4:0.5 D5:0.5 E5:1.5 r:1 "
                               "A4:0.5 D5:0.5 F#5:0.5 A5:1 F#5:0.5 B5:0.5 A5:0.5 "
                               "E5:1 A5:0.5 G5:0.5 F#5:0.5 E5:0.5 C#5:1 "
                               "D5:0.5 E5:0.5 G5:1 B5:0.5 A5:0.5 G5:1 "
                               "C#5:0.5 D5:0.5 E5:2 r:1";
const char* const kTuneBText = "B5:1.5 A5:0.5 G5:1 D5:1 "
                               "C#6:1.5 B5:0.5 A5:1 E5:1 "
                               "A5:1 F#5:0.5 A5:0.5 C#6:1 A5:1 "
                               "B5:3 r:1 "
                               "D6:1 B5:0.5 G5:0.5 B5:1 D6:1 "
                               "C#6:1 E6:0.5 C#6:0.5 A5:1 B5:0.5 C#6:0.5 "
                               "D6:1.5 C#6:0.5 B5:1 F#5:1 "
                               "E5:0.5 F#5:0.5 G5:0.5 A5:0.5 C#6:0.5 E6:0.5 r:1";
const char* const kIntroBells = "A5:1.5 F#5:0.5 D5:2 E5:1.5 C#5:0.5 A4:2";
const char* const kBridgeText = "F#5:2 D5:2 E5:2 C#5:2 B4:2 D5:2 E5:3 r:1";
const char* const kCloseText = "D5:0.5 E5:0.5 G5:1 B5:1 A5:1 G5:0.5 F#5:0.5 E5:1 C#5:1 E5:1 D5:4";

double Beat(int bar) { return 4.0 * bar; }

std::vector<Chord> Section(int index) { return Chords(kProgression[index]); }

} // namespace

Samples PlayMusic()
{
    // One beat of pickup: the piece draws a breath before its first bar, so
    // it starts from silence as it ends in silence.
    Mixer mix(kTempo, (Beat(kEnd) + 1) * 60.0 / kTempo + 1.0, 1.0);
    mix.Add(Line("D5:1", -1.0), Swell, 0.12f, 0.0f, 0.6f);

    // Harmony: pads all through, bells arpeggiating in sixteenths, calmer
    // in the bridge and the close.
    Part pads, arps;
    for (int s = 0; s < 6; ++s) {
        const auto chords = Section(s);
        pads = pads + Pads(chords, kSectionBars[s], 57, 1.0f);
        const bool busy = s >= 1 && s <= 3;
        arps = arps + Arpeggio(chords, kSectionBars[s], busy ? "0123432101234321" : "0.2.3.4.3.2.1.2.", 74,
                               busy ? 1.0f : 0.8f);
    }
    mix.Add(pads, Pad, 0.07f, 0.0f, 0.6f);
    mix.Add(arps, Glass, 0.11f, 0.4f, 0.5f);

    // Bass.
    Part bass = BassLine(Section(0), kIntro, "R.......R.......", 38, 0.8f);
    for (int s = 1; s <= 3; ++s)
        bass = bass + BassLine(Section(s), kSectionBars[s], "R.R.O.R.R.R.O.R.", 38, 1.0f);
    bass = bass + BassLine(Section(4), kBridge, "R.......F.......", 38, 0.8f) +
           BassLine(Chords("G A"), kOutro, "R.R.O.R.R.R.O.R.", 38, 1.0f) +
           BassLine(Chords("D"), kOutro + 2, "R...............", 38, 1.0f);
    mix.Add(bass, Bass, 0.28f, 0.0f, 0.05f);

    // Tune: the lead, doubled by bells an octave up the second time; the
    // bridge sung by the bells alone.
    const Part tuneA = Line(kTuneAText, Beat(kTuneA));
    const Part tuneA2 = Line(kTuneAText, Beat(kTuneA2));
    const Part close = Line(kCloseText, Beat(kOutro));
    mix.Add(tuneA + Line(kTuneBText, Beat(kTuneB)) + tuneA2 + close, Lead, 0.2f, 0.0f, 0.3f);
    mix.Add(Transposed(tuneA2 + close, 12), Glass, 0.12f, -0.3f, 0.5f);
    mix.Add(Line(kIntroBells, Beat(kIntro + 2), 0.8f) + Line(kBridgeText, Beat(kBridge)), Celesta, 0.26f, -0.2f, 0.6f);

    // Beat: hats in the intro, the full beat through the tunes, a thinner one
    // in the bridge, a fill and a final crash.
    const int full = kBridge - kTuneA;
    Part kick = Hits("x...x...x...x...", kIntro + 3, 1, 0) + Hits("x.......x.x.....", kTuneA, full, 0) +
                Hits("x.......x.......", kBridge, 4, 0) + Hits("x.......x.x.....", kOutro, 2, 0) +
                Hits("x...............", kOutro + 2, 1, 0);
    // The snare rolls into each new section on the last bar of the one before.
    Part snare;
    for (int section : {kTuneA, kTuneB, kTuneA2})
        snare = snare + Hits("....x.......x...", section, 7, 0) + Hits("....x.......x.ox", section + 7, 1, 0);
    snare = snare + Hits("....x.......x...", kOutro, 1, 0) + Hits("....x.......xoxx", kOutro + 1, 1, 0);
    Part hats = Hits("o.o.o.o.o.o.o.o.", kIntro + 2, 2, 0) + Hits("x.o.x.o.x.o.x.o.", kTuneA, full, 0) +
                Hits("o.o.o.o.o.o.o.o.", kBridge, 4, 0) + Hits("x.o.x.o.x.o.x.o.", kOutro, 2, 0);
    Part openHats = Hits("......o.......o.", kTuneB, 8, 0);
    Part crashes = Hits("x", kTuneA, 1, 0) + Hits("x", kTuneB, 1, 0) + Hits("x", kTuneA2, 1, 0) +
                   Hits("x", kOutro + 2, 1, 0);
    mix.Add(kick, Kick, 0.5f, 0.0f, 0.05f);
    mix.Add(snare, Snare, 0.28f, -0.05f, 0.25f);
    mix.Add(hats, Hat, 0.14f, 0.3f, 0.1f);
    mix.Add(openHats, OpenHat, 0.08f, 0.3f, 0.2f);
    mix.Add(crashes, Crash, 0.12f, -0.2f, 0.3f);

    const double musicEnd = (Beat(kEnd) + 1) * mix.SecondsPerBeat();
    return WithQuietEnds(mix.Finish(0.7, 1.0f), musicEnd, 1.2);
}
