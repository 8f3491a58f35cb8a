#pragma once
// Parts derived from a chord progression: pads, arpeggios and bass lines,
// each written as a pattern of sixteen steps per bar.
#include "tools/databuilder/sound/Score.h"

#include <string_view>

// Every chord held for its whole bar, voiced upwards from `low`.
Part Pads(const std::vector<Chord>& chords, int firstBar, int low, float velocity);

// Steps "0" … "9" name chord tones counted upwards from `low` (past the
// chord's last tone they go on an octave higher); "." rests. A note lasts
// until the next marked step.
Part Arpeggio(const std::vector<Chord>& chords, int firstBar, std::string_view steps, int low, float velocity);

// Steps "R" root, "O" octave, "F" fifth above the bass note in the octave
// from `low`; "." holds the previous note.
Part BassLine(const std::vector<Chord>& chords, int firstBar, std::string_view steps, int low, float velocity);

// The part moved by `semitones`.
Part Transposed(Part part, int semitones);
