#pragma once
// The two pieces of music, stereo at 22050 Hz, composed here note by note.
#include "tools/databuilder/sound/Dsp.h"

// The game stops a piece about one to two and a half seconds before its
// decoded end and starts it again from the top a moment later. Each piece
// therefore lets its last chord ring out and then stays silent this long, so
// that only silence is cut and the restart follows a finished phrase.
constexpr double kMusicSilentEnd = 2.6;

Samples PlayMusic(); // "MUSIC.OGG": brisk and bright, for the boards
Samples MenuMusic(); // "MUSICMENU.OGG": calmer, for the menus

// Shapes a stereo piece whose music ends at `musicEnd` seconds: a 10 ms
// fade-in, a fade-out over the last `fade` seconds of the music, then
// kMusicSilentEnd of silence.
Samples WithQuietEnds(Samples stereo, double musicEnd, double fade);
