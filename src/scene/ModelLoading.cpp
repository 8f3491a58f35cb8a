// Finding or making the shared model of a mesh file for a scene object.
#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"
#include "scene/Object.h"
#include "scene/SceneMaps.h"

namespace {

std::string DiskPath(std::string_view meshFile)
{
    return std::string(startDirectory) + "/OBX/" + std::string(meshFile);
}

// The reader is chosen by the last letter of the file name. A file that
// cannot be read leaves the mesh empty or partly filled; it is used as is.
void ReadMeshFile(CMesh& mesh, std::string_view meshFile)
{
    const char last = meshFile.empty() ? '\0' : meshFile.back();
    if (last == 'x' || last == 'X')
        mesh.LoadX(DiskPath(meshFile));
    else if (last == 'g' || last == 'G') {
        if (!mesh.LoadBinaryFromArchive(objectArchive, meshFile))
            mesh.LoadBinary(DiskPath(meshFile));
    } else
        mesh.LoadText(DiskPath(meshFile));
}

CModel* SharedModel(std::string_view meshFile, float modelScale)
{
    ConnectModelUnloading();
    if (CModel* model = modelMap.Find(meshFile))
        return model;
    CMesh* mesh = meshMap.Find(meshFile);
    if (!mesh) {
        auto loaded = std::make_unique<CMesh>();
        ReadMeshFile(*loaded, meshFile);
        mesh = loaded.release();
        // Kept under its own root name, which for most files is the file name.
        meshMap.Set(mesh->name, mesh);
    }
    auto model = std::make_unique<CModel>();
    // A failed build has reported a fatal graphics error; the partial model
    // is still kept, and draws what it has until the game ends.
    model->Build(mesh, modelScale);
    CModel* built = model.release();
    modelMap.Set(mesh->name, built);
    return built;
}

} // namespace

void CGObject::LoadModel(std::string_view meshFile, float modelScale)
{
    CModel* model = SharedModel(meshFile, modelScale);
    if (!instance) {
        instance = std::make_unique<CModelInstance>();
        // The instance takes the placement the object already has.
        instance->SetPosition(x, y, z);
        instance->SetPitch(pitch);
        instance->SetYaw(yaw);
        instance->SetRoll(roll);
        instance->SetScale(scale);
    }
    instance->SetModel(model);
    instance->SetTexture(0, nullptr);
    instance->SetMaterial(model->material);
}
