#pragma once
// The world around the board: the sky dome, icebergs, igloos, the shore and
// the hills, storm clouds and the aurora, the water plane, the scenery's
// effect carriers, and the background scene of every board.
#include "resources/Material.h"
#include "resources/ObjectDefinitions.h"
#include "scene/Mesh.h"
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/scenery/SceneFile.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include <memory>
#include <string>
#include <vector>

// Most triangles one scenery object, the water and one board's whole
// background may have: a full board must stay quick on a software
// rasteriser.
constexpr int kSceneryObjectBudget = 800;
constexpr int kWaterBudget = 800;
constexpr int kBackgroundBudget = 6000;

// One mesh file of the scenery, as the game will read it.
struct SceneryMesh {
    std::string file; // entry of the object archive, and the root frame's name
    std::unique_ptr<CMesh> mesh;
    std::unique_ptr<CGMaterial> material; // the root's; owned here
};
std::vector<SceneryMesh> SceneryMeshes(); // the water plane among them

// The definitions of the scenery objects, their effect carriers and the
// water plane.
std::vector<ObjectDefinition> SceneryDefinitions();

// The pictures the scenery is dressed in: skies and model skins.
std::string SkyTextureName(int style);
Pictures SkyPictures();
Pictures ScenerySkins();

// The background scene of board `board` (1..36), the same for every
// difficulty; the board's BackGroundNr names it.
std::vector<ScenePlacement> BoardScene(int board);

// Every picture above, drawn on a few threads.
Pictures SceneryPictures();

// The meshes as object-archive entries; false with a reason when one
// cannot be written.
bool EncodeSceneryMeshes(const std::vector<SceneryMesh>& meshes, std::vector<FolderFileEntry>& entries,
                         std::string& error);
// The scene file of every board, named by its path under the data folder
// ("Board/7.bm").
bool EncodeSceneFiles(std::vector<FolderFileEntry>& files, std::string& error);
// Writes them there.
bool WriteSceneFiles(const std::string& folder, std::string& error);
