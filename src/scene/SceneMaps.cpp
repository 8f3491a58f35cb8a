/*
 * Defines the shared mesh and model maps and registers the hooks that empty them: unloading a mesh
 * file removes the model and the mesh stored under that same name.
 */
#include "scene/SceneMaps.h"

#include "gfx/RenderDevice.h"
#include "resources/ClassUnloading.h"

CGTextMap<CMesh*> meshMap;
CGTextMap<CModel*> modelMap;

namespace {

void UnloadMeshFile(const std::string& meshFile)
{
    modelMap.Remove(meshFile);
    meshMap.Remove(meshFile);
}

} // namespace

void ConnectModelUnloading()
{
    SetModelUnloader(UnloadMeshFile);
    AddDeviceShutdownHook(DeleteAllModelsAndMeshes);
}

void DeleteAllModelsAndMeshes()
{
    // Models first: they point at the meshes.
    modelMap.Clear();
    meshMap.Clear();
}
