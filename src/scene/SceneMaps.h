#pragma once
// The shared meshes and models, by name. Both maps own what they hold;
// objects only point at them, so objects using a model must be gone before
// it is removed.
#include "resources/TextMap.h"
#include "scene/Mesh.h"
#include "scene/Model.h"

// Under the name stored in the mesh (the root frame's name).
extern CGTextMap<CMesh*> meshMap;
// Under the name of the model's mesh.
extern CGTextMap<CModel*> modelMap;

// Lets the object definitions' class unloading and the renderer's shutdown
// reach these maps. Loading a model connects it, so it is in place whenever
// there is anything to unload.
void ConnectModelUnloading();

// Deletes every model and then every mesh (renderer shutdown).
void DeleteAllModelsAndMeshes();
