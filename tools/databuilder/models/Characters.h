#pragma once
// The animated characters: the hero, his wife and the seven enemies, as
// binary meshes for the object archive and skins for the texture archive.
#include "tools/databuilder/art/Art.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include <vector>

// Most triangles each may have: a full board stays quick to draw even on
// a software rasteriser.
constexpr int heroTriangleBudget = 1500;
constexpr int wifeTriangleBudget = 1200;
constexpr int enemyTriangleBudget = 900;

struct CharacterSet {
    std::vector<FolderFileEntry> meshes; // OBX.ff entries
    Pictures skins;                      // TEXTURES.ff entries
};

CharacterSet CharacterModels();

// Each character, for the set above.
FolderFileEntry HeroMesh();
Pictures HeroSkins();
FolderFileEntry WifeMesh();
Pictures WifeSkins();
std::vector<FolderFileEntry> EnemyMeshes();
Pictures EnemySkins();
