/*
 * Keeps the installed output; with none installed, calls go to the SDL output.
 */
#include "platform/sound/SoundOutput.h"

namespace {

ISoundOutput* installedOutput = nullptr;

} // namespace

void SetSoundOutput(ISoundOutput* output) { installedOutput = output; }

ISoundOutput& CurrentSoundOutput() { return installedOutput ? *installedOutput : SdlSoundOutput(); }
