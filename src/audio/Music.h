#pragma once
// The game's two pieces of music and when they play: the menu piece from
// start-up on, and about once a second whichever piece fits the game's state
// when none is playing. Switching pieces is done by stopping musicThread.
#include "audio/MusicThread.h"

#include "resources/File.h"

#include <cstdint>
#include <memory>

extern CGMusicThread musicThread;
// Private copies of "MUSIC.OGG" (play) and "MUSICMENU.OGG" (menus); null
// when the sound archive lacks them or sound is off.
extern std::unique_ptr<CGFile> gameMusic;
extern std::unique_ptr<CGFile> menuMusic;

// With sound on: copies both pieces out of soundArchive and starts the menu piece.
void LoadMusic();
// The check of every frame: when frameNumber is a multiple of
// framesPerSecond + 10, sound is on, no piece plays and both pieces exist,
// starts the game piece when `levelMusic` (a level is loaded or its intro
// shows), else the menu piece.
void RotateMusic(std::int64_t frameNumber, std::int64_t framesPerSecond, bool levelMusic);
// Frees both copies.
void FreeMusic();
