#pragma once
// Music written as text: melodies as note names with lengths in beats,
// harmony as chord symbols one per bar, rhythms as sixteen steps per bar.
#include <string_view>
#include <vector>

struct Note {
    double beat;    // start, in beats from the top of the piece
    double beats;   // length
    int pitch;      // MIDI number
    float velocity; // 0 … 1
};
using Part = std::vector<Note>;

// "A4:0.5 D5:1 r:1 F#5:1.5": notes one after another from `startBeat`;
// "r" rests. Sharps "#", flats "b"; C4 is MIDI 60.
Part Line(std::string_view text, double startBeat, float velocity = 1.0f);

struct Chord {
    int root;               // pitch class 0 … 11 of the root
    int bass;               // pitch class of the lowest note (after "/")
    std::vector<int> steps; // semitones above the root
};

// "D A/C# Bm7 Gmaj7 Asus4 C6 Cadd9": one chord per bar.
std::vector<Chord> Chords(std::string_view text);

// The chord's tones folded into [low, low + 12), lowest first.
std::vector<int> Voicing(const Chord& chord, int low);

// The chord's bass note in the octave starting at `low`.
int BassNote(const Chord& chord, int low);

// One note per step marked in `steps` (sixteen steps per bar, repeated for
// `bars` bars from `firstBar`, `beatsPerBar` beats each): "x" loud, "o"
// soft, anything else silent. Each lasts one step.
Part Hits(std::string_view steps, int firstBar, int bars, int pitch, int beatsPerBar = 4);

// Concatenates parts.
Part operator+(Part a, const Part& b);
