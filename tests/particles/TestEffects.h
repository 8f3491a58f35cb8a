#pragma once
// The effects the picture, allocation and playback tests run: an explosion
// and a splash as the game's content might make them, with their textures.
#include "render/particles/EffectRecords.h"

#include <string>

// A blast of additive sparks flying out of a sphere, with grey smoke
// rising from its middle; one-shot unless `repeating`. Textures: GLOW.PNG,
// BLOB.PNG.
EffectFile Explosion(bool repeating = false);
// Drops thrown up and out, and a ring spreading flat on the water.
// Textures: BLOB.PNG, RING.PNG.
EffectFile Splash();

// Writes BLOB.PNG (a soft white disc), GLOW.PNG (the same fading to black,
// for additive particles) and RING.PNG (a soft white ring) into
// "<folder>/Textures".
void WriteEffectTextures(const std::string& folder);
