/*
 * Empties the scene globals in a fixed order, so models and meshes are deleted before the resource
 * state they point into is reset.
 */
#include "scene/SceneReset.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderDevice.h"
#include "resources/ResourceState.h"
#include "scene/DynamicLink.h"
#include "scene/Model.h"
#include "scene/SceneMaps.h"

void ResetSceneState()
{
    DeleteAllModelsAndMeshes();
    ResetResourceState();
    ClearFrameLists();
    SetDynamicObjectHooks({});
    SetCurrentVertexBuffer(nullptr);
    ResetHitTest();
}
