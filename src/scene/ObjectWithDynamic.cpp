/*
 * Implements the object that shows a particle effect instead of a mesh. Create and AttachDynamic
 * build the owned effect from a definition name, DrawModel and Activate place it at the instance's
 * world matrix, and Release and the destructor destroy it after the base object's own release.
 */
#include "scene/ObjectWithDynamic.h"

#include "gfx/DetailLevel.h"
#include "gfx/DrawLists.h"
#include "resources/Effects.h"
#include "resources/ObjectDefinitions.h"
#include "scene/DynamicLink.h"

CGObjectWithDynamic::~CGObjectWithDynamic() { CGObjectWithDynamic::Release(); }

bool CGObjectWithDynamic::Create(std::string_view objectName, std::string_view meshFile, std::string_view texture1,
                                 std::string_view effectDefinition, float modelScale)
{
    SetName(objectName);
    LoadModel(meshFile, modelScale);
    // The single texture name is passed for both texture slots.
    LoadTextures(texture1, texture1);
    MarkTransparentTextures(1);
    AttachDynamic(effectDefinition);
    return true;
}

void CGObjectWithDynamic::DestroyEffect()
{
    DestroyDynamic(dynamic);
    dynamic = nullptr;
}

void CGObjectWithDynamic::Release()
{
    CGObject::Release();
    DestroyEffect();
}

void CGObjectWithDynamic::AttachDynamic(std::string_view definitionName)
{
    // The previous effect is destroyed first, so replacing one never leaves the old effect alive
    // and unreferenced.
    DestroyEffect();
    dynamic = CreateEffectFromDefinition(definitionName);
}

void CGObjectWithDynamic::DrawModel()
{
    // Class 100 shows its effect at every detail level, 101 from level 1,
    // 102 only at level 2.
    if (detailLevel < classId - CLASS_ID_ACTIVEPARTICLE_0 || !instance)
        return;
    // The world matrix is refreshed before placing the effect, so the effect follows the instance
    // in this frame.
    instance->UpdateMatrix();
    if (DynamicIsRunning(dynamic)) {
        PlaceDynamic(dynamic, instance->world);
        AddAttachedDynamic(dynamic);
    }
}

void CGObjectWithDynamic::Activate()
{
    if (!dynamic || !instance)
        return;
    instance->UpdateMatrix();
    PlaceDynamic(dynamic, instance->world);
    StartDynamicPrewarmed(dynamic);
}
