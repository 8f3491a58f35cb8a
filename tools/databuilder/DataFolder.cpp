/*
 * Builds the game's data folder in one pass. BuildDataFolder makes the subfolders, gathers
 * interface art with model and scenery skins, encodes them on several threads through RunInOrder
 * and sorts each entry into the texture archives by name. Object meshes, scene and effect files,
 * sounds, boards and the definition text follow. Every step reports through the same error string
 * and the first failure stops the build, leaving files already written in place. Encoded results
 * line up with their pictures by index because RunInOrder keeps job order.
 */
#include "tools/databuilder/DataFolder.h"

#include "tools/databuilder/ObjectsInfo.h"
#include "tools/databuilder/Parallel.h"
#include "tools/databuilder/Pictures.h"
#include "tools/databuilder/boards/GameBoards.h"
#include "tools/databuilder/effects/Effects.h"
#include "tools/databuilder/scenery/SceneryContent.h"
#include "tools/databuilder/encode/DdsWriter.h"
#include "tools/databuilder/encode/PictureWriters.h"
#include "tools/databuilder/models/Characters.h"
#include "tools/databuilder/models/props/PropModels.h"
#include "tools/databuilder/models/props/PropSkins.h"
#include "tools/databuilder/sound/Sounds.h"
#include "tools/resourcewriters/DefinitionTextWriter.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include "platform/Files.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Picks the encoder by format; DdsHitMask uses A4R4G4B4 so the alpha survives for hit masks. A
// value outside the listed formats gives empty bytes.
std::string Encode(const Picture& picture)
{
    switch (picture.format) {
    case PictureFormat::DdsArgb: return EncodeDds(picture.image, DdsFormat::A8R8G8B8);
    case PictureFormat::DdsHitMask: return EncodeDds(picture.image, DdsFormat::A4R4G4B4);
    case PictureFormat::Jpeg: return EncodeJpeg(picture.image);
    case PictureFormat::Png: return EncodePng(picture.image, false);
    case PictureFormat::Bmp: return EncodeBmp(picture.image);
    }
    return {};
}

// Each job holds a reference to its picture, so pictures must stay alive until RunInOrder returns,
// which it does only after every thread has joined.
std::vector<std::string> EncodeAll(const Pictures& pictures)
{
    std::vector<std::function<std::string()>> jobs;
    for (const Picture& picture : pictures)
        jobs.push_back([&picture] { return Encode(picture); });
    return RunInOrder(jobs);
}

// The screens load their strips, captions and panels from the level texture
// archive (LoadScreenTexture); the exit picture comes from there too. All
// else, and the final splash again, from the texture archive, which the
// game keeps in memory.
bool InLevelTextures(const std::string& name)
{
    // Names are compared exactly, case included, so "mainmenu.dds" would count as an ordinary
    // texture.
    static const char* const names[] = {"MAINMENU.DDS", "MAINMENU2.DDS", "GAMEMENU.DDS", "GAMEMENU2.DDS",
                                        "OPTIONS.DDS",  "OPTIONS2.DDS",  "DIFLEVEL.DDS", "DIFLEVEL2.DDS",
                                        "HISCORES.DDS", "AREYOU.DDS",    "AREYOU2.DDS",  "SCORE.DDS",
                                        "POWERUP.JPG",  "USERHELP.DDS",  "C1.JPG"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// C1.JPG is the one name placed in both archives; any other name lands in exactly one, and a name
// absent from the list goes only to TEXTURES.ff.
bool InTextures(const std::string& name) { return !InLevelTextures(name) || name == "C1.JPG"; }

bool MakeFolders(const fs::path& root, std::string& error)
{
    // create_directories reports no error for a folder that already exists, so rebuilding into an
    // old folder works.
    for (const char* sub : {"Textures", "OBX", "Sound", "ObjectsInfo", "Board/0", "Board/1", "Board/2"}) {
        std::error_code ec;
        fs::create_directories(root / sub, ec);
        if (ec) {
            error = "cannot make " + (root / sub).string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

bool WriteFile(const fs::path& path, const std::string& bytes, std::string& error)
{
    if (!WriteFileAtomically(path.string(), bytes.data(), bytes.size())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace

bool BuildDataFolder(const std::string& folder, const Font& font, std::string& error)
{
    const fs::path root(folder);
    if (!MakeFolders(root, error))
        return false;

    // Model and scenery skins go with the interface art into the texture
    // archive.
    CharacterSet characters = CharacterModels();
    Pictures pictures = AllPictures(font);
    // The skins are moved out of characters, leaving its skin list empty; its meshes are still
    // used below. Archive order follows this loop: interface art, character skins, prop skins,
    // then scenery pictures.
    for (Pictures skins : {std::move(characters.skins), PropSkins(), SceneryPictures()})
        for (Picture& skin : skins)
            pictures.push_back(std::move(skin));
    // Water frames go only to WATER.ff and never pass through the InTextures sorting.
    const Pictures waterPictures = WaterPictures();
    const std::vector<std::string> encoded = EncodeAll(pictures);
    const std::vector<std::string> waterEncoded = EncodeAll(waterPictures);

    std::vector<FolderFileEntry> textures, levelTextures, water;
    // encoded[i] belongs to pictures[i] because EncodeAll keeps the order of its input.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const FolderFileEntry entry{pictures[i].name, encoded[i]};
        if (InTextures(entry.name))
            textures.push_back(entry);
        if (InLevelTextures(entry.name))
            levelTextures.push_back(entry);
    }
    for (std::size_t i = 0; i < waterPictures.size(); ++i)
        water.push_back({waterPictures[i].name, waterEncoded[i]});

    // Character meshes are moved in first, then each prop model is encoded and appended under its
    // file name.
    std::vector<FolderFileEntry> objects = std::move(characters.meshes);
    for (const PropModel& model : PropModels())
        objects.push_back({model.file, EncodeModel(*model.root, Timeline{}, 1, PropMaterial())});
    // Scene and effect files are written before any archive, so a failure here leaves the archives
    // of an earlier build untouched.
    if (!EncodeSceneryMeshes(SceneryMeshes(), objects, error) || !WriteSceneFiles(folder, error) ||
        !WriteEffectFiles(folder, error))
        return false;

    const fs::path textureFolder = root / "Textures";
    // The || chain stops at the first failing write, and error keeps that step's reason.
    if (!WriteFolderFile((textureFolder / "TEXTURES.ff").string(), textures, error) ||
        !WriteFolderFile((textureFolder / "LV.ff").string(), levelTextures, error) ||
        !WriteFolderFile((textureFolder / "WATER.ff").string(), water, error) ||
        !WriteFile(textureFolder / "Water.bmp", Encode(WaterFallbackPicture()), error) ||
        !WriteFolderFile((root / "OBX" / "OBX.ff").string(), objects, error) ||
        !WriteFolderFile((root / "Sound" / "SOUND.ff").string(), EncodeSounds(AllSounds()), error) ||
        !WriteBoardFolders(folder, error))
        return false;
    return WriteObjectsInfo(folder, error);
}

bool WriteObjectsInfo(const std::string& folder, std::string& error)
{
    const fs::path objectsInfo = fs::path(folder) / "ObjectsInfo";
    if (!WriteDefinitionText((objectsInfo / "ObjectsInfo.txt").string(), GameDefinitions(), error))
        return false;
    // The game prefers its binary cache to the text; a cache left from an
    // earlier build would hide the new definitions, so it goes.
    std::error_code ec;
    // remove with an error_code returns false without setting ec when the cache is absent, so a
    // first build passes this step.
    fs::remove(objectsInfo / "ObjectsInfo.oi", ec);
    if (ec) {
        error = "cannot remove the old definition cache: " + ec.message();
        return false;
    }
    return true;
}
