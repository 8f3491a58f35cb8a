/*
 * Holds the two music pieces as copies out of the sound archive and starts one on musicThread when
 * nothing is playing.
 */
#include "audio/Music.h"
#include "audio/Sound.h"

#include "resources/Archives.h"

CGMusicThread musicThread;
std::unique_ptr<CGFile> gameMusic;
std::unique_ptr<CGFile> menuMusic;

namespace {

// A copy of the archive entry, or null when it is missing or empty.
std::unique_ptr<CGFile> CopyPiece(const char* name)
{
    CGFile* entry = soundArchive.GetFile(name);
    if (!entry || !entry->data || entry->size <= 0)
        return nullptr;
    std::unique_ptr<CGFile> copy = entry->Copy();
    // Once copied, the archive entry's bytes are released unless the archive keeps its data.
    if (!soundArchive.keepData)
        entry->ReleaseData();
    return copy;
}

} // namespace

void LoadMusic()
{
    if (!soundEnabled)
        return;
    gameMusic = CopyPiece("MUSIC.OGG");
    menuMusic = CopyPiece("MUSICMENU.OGG");
    if (menuMusic)
        musicThread.PlayMusic(*menuMusic);
}

void RotateMusic(std::int64_t frameNumber, std::int64_t framesPerSecond, bool levelMusic)
{
    const std::int64_t period = framesPerSecond + 10;
    // At 60 frames a second the check falls every 70 frames; a period of zero or less returns at
    // once, so % never divides by zero.
    if (period <= 0 || frameNumber % period != 0 || !soundEnabled || musicThread.IsRunning() || !gameMusic ||
        !menuMusic)
        return;
    musicThread.PlayMusic(levelMusic ? *gameMusic : *menuMusic);
}

void FreeMusic()
{
    gameMusic.reset();
    menuMusic.reset();
}
