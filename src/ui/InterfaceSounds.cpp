/*
 * Sends every interface sound, by name, to the listener when one is set, and otherwise plays it
 * through PlayEffect.
 */
#include "ui/InterfaceSounds.h"
#include "audio/Effects.h"

namespace {

InterfaceSoundListener soundListener = nullptr;

} // namespace

void PlayInterfaceSound(const char* name)
{
    if (soundListener)
        soundListener(name);
    else
        PlayEffect(name);
}

void SetInterfaceSoundListener(InterfaceSoundListener listener) { soundListener = listener; }
