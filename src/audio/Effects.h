#pragma once
// Sound effects played by name, fire and forget: each name's sound is
// decoded once and cached; each play gets a buffer of its own that is reaped
// when it has finished. At most 13 play at once.
#include "audio/WaveData.h"
#include "audio/WaveSound.h"

#include "resources/TextMap.h"

#include <memory>
#include <string_view>
#include <vector>

// Decoded waves by sound name, kept until ShutdownSound.
extern CGTextMap<CWAVEData*> waveMap;
// The sounds started by PlayEffect that have not been reaped yet.
extern std::vector<std::unique_ptr<CGWaveSound>> playingEffects;

// 1 when played, when sound is off or when 13 are playing already; 0 when the
// sound cannot be loaded or its buffer cannot be made.
int PlayEffect(std::string_view name);
// Loads the named sound into `sound` at its volume without playing it.
// 1 when sound is off or it was loaded; 0 without a sound object, when the
// sound cannot be loaded or its buffer cannot be made.
int LoadEffectInto(std::string_view name, CGWaveSound* sound);
// Reaps the effects that have finished; restores lost buffers.
void UpdateEffects();
void StopAllEffects();
// Stops and deletes every effect.
void DeleteAllEffects();
// The same whether sound is on or not, for shutting down.
void ClearEffects();
