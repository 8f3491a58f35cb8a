#pragma once
// The band that plays the two pieces. The play music is brighter and
// plucked, the menu music softer and rounder; both share the ice bells of
// the effects.
#include "tools/databuilder/sound/Mixer.h"

Samples Lead(double hz, double held, float velocity);     // a soft square lead with a little vibrato
Samples Flute(double hz, double held, float velocity);    // a breathy, round lead for the menus
Samples Glass(double hz, double held, float velocity);    // an ice bell, the arpeggios and doublings
Samples Celesta(double hz, double held, float velocity);  // a warmer, longer bell
Samples Pad(double hz, double held, float velocity);      // detuned saws, slow to rise
Samples SoftPad(double hz, double held, float velocity);  // the same, darker and slower
Samples Bass(double hz, double held, float velocity);     // a round plucked bass
Samples DeepBass(double hz, double held, float velocity); // a soft sine bass for the menus
Samples Kick(double hz, double held, float velocity);
Samples Snare(double hz, double held, float velocity);
Samples Rim(double hz, double held, float velocity);
Samples Hat(double hz, double held, float velocity); // closed
Samples OpenHat(double hz, double held, float velocity);
Samples Shaker(double hz, double held, float velocity);
Samples Crash(double hz, double held, float velocity); // a splash of ice, for the starts of sections
Samples Swell(double hz, double held, float velocity); // a breath drawn in over the held time, into a piece
