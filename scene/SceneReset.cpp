/*
 * Empties models and meshes, resource state, frame lists, dynamic hooks, the bound vertex buffer
 * and hit testing.
 */
#include "scene/SceneReset.h"
#include "render/device/DrawLists.h"
#include "render/device/RenderDevice.h"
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
