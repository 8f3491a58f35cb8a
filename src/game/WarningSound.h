#pragma once
// The looping warning of a level whose time is running out. The level, the
// hero and the menu key stop it; the HUD keeps it playing. Without sound,
// or when "WAVE_TimeOver" cannot be loaded, there is no warning and every
// operation does nothing.

class CGWaveSound;

// At start-up, once sound is on.
void CreateWarningSound();
// Each frame it is wanted: starts it looping, or follows the effect volume
// while it plays.
void KeepWarningSoundPlaying();
// Stops it and rewinds it.
void StopWarningSound();
// At shutdown, before sound goes.
void ReleaseWarningSound();
// The sound itself; null when there is none.
CGWaveSound* WarningSound();
