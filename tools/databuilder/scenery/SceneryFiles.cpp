/*
 * Packs the scenery for the data build. It gathers the sky, skin and particle pictures and encodes
 * the scenery meshes as archive entries. It also encodes each board's scene file, and can write
 * those files into a folder. Each encoder stops at the first failure and puts the failing entry's
 * name in front of the error.
 */
#include "scene/Mesh.h"
#include "tools/databuilder/Parallel.h"
#include "tools/databuilder/effects/Effects.h"
#include "tools/databuilder/scenery/SceneryContent.h"
#include "tools/databuilder/scenery/SceneStyles.h"
#include "tools/meshwriters/MeshWriters.h"

#include "platform/Files.h"

#include <filesystem>

Pictures SceneryPictures()
{
    const std::vector<std::function<Pictures()>> families{SkyPictures, ScenerySkins, ParticlePictures};
    Pictures all;
    // Pictures are appended family by family, in the order RunInOrder hands the results back.
    for (Pictures& family : RunInOrder(families))
        for (Picture& picture : family)
            all.push_back(std::move(picture));
    return all;
}

bool EncodeSceneryMeshes(const std::vector<SceneryMesh>& meshes, std::vector<FolderFileEntry>& entries,
                         std::string& error)
{
    for (const SceneryMesh& mesh : meshes) {
        FolderFileEntry entry{mesh.file, {}};
        if (!EncodeBinaryMesh(*mesh.mesh, entry.data, error)) {
            error = mesh.file + ": " + error;
            return false;
        }
        // Entries pushed before a failure stay in entries.
        entries.push_back(std::move(entry));
    }
    return true;
}

bool EncodeSceneFiles(std::vector<FolderFileEntry>& files, std::string& error)
{
    for (int board = 1; board <= kScenesPerDifficulty; ++board) {
        // Boards run from 1 to 36; board 7 becomes "Board/7.bm".
        FolderFileEntry file{"Board/" + std::to_string(board) + ".bm", {}};
        if (!EncodeSceneFile(BoardScene(board), file.data, error)) {
            error = file.name + ": " + error;
            return false;
        }
        files.push_back(std::move(file));
    }
    return true;
}

bool WriteSceneFiles(const std::string& folder, std::string& error)
{
    std::vector<FolderFileEntry> files;
    // Everything is encoded before anything is written. A failed write leaves the earlier files on
    // disk.
    if (!EncodeSceneFiles(files, error))
        return false;
    for (const FolderFileEntry& file : files) {
        const std::string path = (std::filesystem::path(folder) / file.name).string();
        if (!WriteFileAtomically(path, file.data.data(), file.data.size())) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
