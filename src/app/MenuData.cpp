/*
 * Checks at start-up that each of the three pictures the menus need can be read, from its archive
 * or as a loose texture file. Every missing one is logged, but only the first missing archive is
 * named in the single message box.
 */
#include "app/MenuData.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "resources/Archives.h"
#include "resources/TextureHost.h"

#include <string>

namespace {

struct MenuPicture {
    CGFolderFile& archive;
    const char* archivePath;
    const char* entry;
};

// Whether the entry's bytes can be read from the archive (a lazy archive
// gets them back afterwards) or a loose file of that name exists.
bool Readable(const MenuPicture& picture)
{
    if (CGFile* file = picture.archive.GetFile(picture.entry)) {
        // Frees the bytes this test just loaded, unless the archive keeps its data.
        if (!picture.archive.keepData)
            file->ReleaseData();
        return true;
    }
    // Falls back to a loose file under the texture start folder's Textures.
    return FileExists(TextureStartDirectory() + "/Textures/" + picture.entry);
}

} // namespace

bool CheckMenuData()
{
    const MenuPicture pictures[] = {
        {textureArchive, textureArchivePath, "MOUSECURSOR.DDS"},
        {levelTextureArchive, levelTextureArchivePath, "MAINMENU.DDS"},
        {levelTextureArchive, levelTextureArchivePath, "MAINMENU2.DDS"},
    };
    std::string firstMissing;
    for (const MenuPicture& picture : pictures) {
        if (Readable(picture))
            continue;
        // The archive path is resolved so the log and the box name the full file.
        const std::string file = ResolvePath(picture.archivePath);
        Log(LogLevel::Error, "data", "\"%s\" holds no readable \"%s\", and there is no loose \"Textures/%s\"",
            file.c_str(), picture.entry, picture.entry);
        // Later missing pictures are still logged but do not change the file the box names.
        if (firstMissing.empty())
            firstMissing = file;
    }
    if (firstMissing.empty())
        return true;
    const std::string text = "The game's data file \"" + firstMissing +
                             "\" is missing or damaged, so the menus cannot be shown.\nInstall the game's data again.";
    MessageBox(nullptr, text.c_str(), "Error", MB_OK);
    return false;
}
