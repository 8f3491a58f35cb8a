#pragma once
// Pictures of the sounds, for looking at what cannot be heard in a test:
// the waveform's envelope on top, and below it a spectrogram with time
// across and frequency upwards on a logarithmic scale, brighter for louder.
#include "tools/databuilder/draw/Image.h"
#include "tools/databuilder/sound/Sounds.h"

#include <string>
#include <vector>

Image Spectrogram(const SoundClip& clip);

// For each clip a PNG of its spectrogram and a WAV file to listen to, in
// `folder`/sounds. False with a reason when a file cannot be written.
bool WriteSoundPreviews(const std::vector<SoundClip>& clips, const std::string& folder, std::string& error);
