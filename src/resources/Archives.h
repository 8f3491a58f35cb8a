#pragma once
// The game's long-lived archives and the paths of all its archives, relative
// to the working folder. The renderer opens the first three when its device
// exists and closes them at shutdown; sound opens and closes its own.
#include "resources/FolderFile.h"

inline constexpr const char* objectArchivePath = ".\\OBX\\OBX.ff";
inline constexpr const char* textureArchivePath = ".\\Textures\\TEXTURES.ff";
inline constexpr const char* levelTextureArchivePath = ".\\Textures\\LV.ff";
inline constexpr const char* soundArchivePath = "Sound\\SOUND.ff";
inline constexpr const char* waterArchivePath = ".\\Textures\\WATER.ff";

extern CGFolderFile objectArchive;       // meshes, read on request
extern CGFolderFile textureArchive;      // textures and logo pictures, kept in memory
extern CGFolderFile levelTextureArchive; // further textures, read on request
extern CGFolderFile soundArchive;        // sounds and music, read on request

// Opens objectArchive, textureArchive and levelTextureArchive with the
// keepData each needs; a missing archive stays empty.
void OpenRenderArchives();
void CloseRenderArchives();
// Opens soundArchive without keeping data.
void OpenSoundArchive();
