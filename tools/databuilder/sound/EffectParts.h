#pragma once
// Pieces that several effects share, so they sound like one family: the
// pentatonic bell palette in D, sparkles, splashes and pickup bloops.
#include "tools/databuilder/sound/Voices.h"

#include <initializer_list>

// MIDI numbers of the palette (D major pentatonic), the key of the play music.
enum PaletteNote : int {
    kD4 = 62,
    kE4 = 64,
    kFs4 = 66,
    kA4 = 69,
    kB4 = 71,
    kD5 = 74,
    kE5 = 76,
    kFs5 = 78,
    kA5 = 81,
    kB5 = 83,
    kD6 = 86,
    kE6 = 88,
    kFs6 = 90,
    kA6 = 93,
    kB6 = 95,
    kD7 = 98,
    kE7 = 100,
    kFs7 = 102,
    kA7 = 105,
};

// An ice bell on a palette note.
Samples IceBell(int note, double decay, double index = 1.6);

// Notes struck one after another, `spacing` seconds apart, as ice bells.
Samples BellRun(std::initializer_list<int> notes, double spacing, double decay);

// `count` tiny high bells at scattered times within `span` seconds.
Samples Sparkle(double span, int count, std::uint32_t seed);

// Water thrown up and falling back: a noise rush and a few bubbles.
Samples Splash(double size, std::uint32_t seed);

// The wet upward "bloop" of something pulled out of the water.
Samples Bloop(double fromHz, double toHz, double length);
