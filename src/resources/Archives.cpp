/*
 * Defines the four global archives and opens each at its path with the keepData it needs.
 */
#include "resources/Archives.h"

CGFolderFile objectArchive;
CGFolderFile textureArchive;
CGFolderFile levelTextureArchive;
CGFolderFile soundArchive;

namespace {

void OpenArchive(CGFolderFile& archive, const char* path, int keepData)
{
    archive.keepData = keepData;
    archive.Open(path);
}

} // namespace

void OpenRenderArchives()
{
    OpenArchive(objectArchive, objectArchivePath, 0);
    // Only textureArchive keeps its data in memory; the other three read on request.
    OpenArchive(textureArchive, textureArchivePath, 1);
    OpenArchive(levelTextureArchive, levelTextureArchivePath, 0);
}

void CloseRenderArchives()
{
    objectArchive.Close();
    textureArchive.Close();
    levelTextureArchive.Close();
}

void OpenSoundArchive() { OpenArchive(soundArchive, soundArchivePath, 0); }
