#pragma once
// The interface sounds every screen plays by name.

inline constexpr const char* kMoveSound = "WAVE_Interface1";    // the highlight moves
inline constexpr const char* kConfirmSound = "WAVE_Interface2"; // a choice, or leaving a screen
inline constexpr const char* kLetterSound = "WAVE_Interface3";  // a letter of a name changes

void PlayInterfaceSound(const char* name);

// Tests listen to the interface sounds instead of playing them; null plays
// them again.
using InterfaceSoundListener = void (*)(const char* name);
void SetInterfaceSoundListener(InterfaceSoundListener listener);
