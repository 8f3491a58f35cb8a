#pragma once
// Every sound of the sound archive, synthesised, levelled and encoded.
#include "tools/databuilder/sound/Dsp.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include <string>
#include <vector>

struct SoundClip {
    std::string entry; // the name in the sound archive
    int channels;      // 1 for effects, 2 for music
    Samples samples;   // frames interleaved when stereo
};

// The game leaves the last 250 bytes of a decoded effect out of its play
// buffer: 125 frames of a mono sound. Every effect ends with that much
// silence, so nothing of it is lost.
constexpr std::size_t kEffectCutFrames = 125;

// Effects are levelled by their loudest 100 ms, music by its loudest 3 s;
// no peak reaches this ceiling.
constexpr double kEffectWindow = 0.1;
constexpr double kMusicWindow = 3.0;
constexpr double kPeakCeilingDb = -1.0;

// "MUSIC.OGG", "MUSICMENU.OGG", then the 23 effects in the order of their
// recipes; synthesised on a few threads, the long pieces first.
std::vector<SoundClip> AllSounds();

// Each clip as Ogg Vorbis, in the same order.
std::vector<FolderFileEntry> EncodeSounds(const std::vector<SoundClip>& clips);
