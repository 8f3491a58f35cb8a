/*
 * Carries a scene object from its definition to the draw queues. Load finds the definition, and
 * Create names the object, gives it an instance of the shared model, binds its two textures and
 * marks them transparent when the definition asks. Placement setters keep the object's own copy
 * and forward it to the instance, so values set before the instance exists are handed over when
 * LoadModel creates it. Submit runs Update and queues the object once per frame. Drawing, hit
 * tests and shadows all go through the instance and do nothing without one.
 */
#include "scene/Object.h"

#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "resources/ObjectDefinitions.h"
#include "resources/TextureSet.h"
#include "scene/Mesh.h"
#include "scene/Model.h"

CGObject::CGObject() = default;

// Calls this class's Release by name; a virtual call made from a destructor would not reach a
// derived override anyway.
CGObject::~CGObject() { CGObject::Release(); }

int CGObject::HitTest(const D3DXVECTOR3& rayDirection, const D3DXVECTOR3& rayOrigin)
{
    // Clearing the flag first means an object without an instance reports no hit.
    modelHitTest.modelHitFlag = 0;
    if (instance)
        instance->HitTest(rayDirection, rayOrigin);
    return modelHitTest.modelHitFlag;
}

bool CGObject::Load(std::string_view definitionName)
{
    const ObjectDefinition* definition = LookUpDefinition(definitionName);
    if (!definition)
        return false;
    // classId is set before Create, so Create and anything it calls can already read it.
    classId = definition->classId;
    return Create(definition->name, definition->meshFile, definition->texture1, definition->texture2,
                  definition->scale);
}

bool CGObject::Create(std::string_view objectName, std::string_view meshFile, std::string_view texture1,
                      std::string_view texture2, float modelScale)
{
    SetName(objectName);
    LoadModel(meshFile, modelScale);
    LoadTextures(texture1, texture2);
    // 2 covers both slots that LoadTextures may have filled.
    MarkTransparentTextures(2);
    return true;
}

void CGObject::MarkTransparentTextures(int slots)
{
    // Looks the definition up again by the object's name, which SetName may have shortened.
    const ObjectDefinition* definition = LookUpDefinition(name);
    if (!definition || definition->transparent == 0 || !instance)
        return;
    // The flag belongs to the shared texture: every object using it is
    // drawn in the blended pass.
    for (int slot = 0; slot < slots; ++slot)
        if (CGTexture* texture = instance->textures[slot])
            texture->transparent = 1;
}

void CGObject::Release() { instance.reset(); }

bool CGObject::Submit()
{
    // Skips the object when it was already submitted in this frame. Because submittedFrame starts
    // at 0, nothing is queued while frameNumber is still 0.
    if (!instance || submittedFrame == frameClock.frameNumber)
        return false;
    submittedFrame = frameClock.frameNumber;
    // Update runs before the texture is read, so a texture switch made in Update decides this
    // frame's pass.
    Update();
    const CGTexture* texture = instance->CurrentTexture();
    if (texture && texture->transparent)
        QueueBlended(this);
    else
        QueueOpaque(this);
    return true;
}

void CGObject::Draw() { DrawModel(); }

void CGObject::Update() {}

void CGObject::DrawModel()
{
    if (instance)
        instance->Draw();
}

void CGObject::DrawModelNodeTextures()
{
    if (instance)
        instance->DrawNodeTextures();
}

void CGObject::DrawShadow()
{
    if (instance)
        instance->DrawShadow();
}

void CGObject::Activate() {}

void CGObject::SetPosition(float newX, float newY, float newZ)
{
    x = newX;
    y = newY;
    z = newZ;
    if (instance)
        instance->SetPosition(newX, newY, newZ);
}

void CGObject::SetX(float value)
{
    x = value;
    if (instance)
        instance->SetX(value);
}

void CGObject::SetY(float value)
{
    y = value;
    if (instance)
        instance->SetY(value);
}

void CGObject::SetZ(float value)
{
    z = value;
    if (instance)
        instance->SetZ(value);
}

void CGObject::SetPitch(float value)
{
    pitch = value;
    if (instance)
        instance->SetPitch(value);
}

void CGObject::SetYaw(float value)
{
    yaw = value;
    if (instance)
        instance->SetYaw(value);
}

void CGObject::SetRoll(float value)
{
    roll = value;
    if (instance)
        instance->SetRoll(value);
}

void CGObject::SetScale(float value)
{
    // The negated test rejects NaN as well as zero and negative values.
    if (!(value > 0.0f))
        return;
    scale = value;
    if (instance)
        instance->SetScale(value);
}

// Keeps at most MESH_NAME_LENGTH characters; a shorter name is kept whole.
void CGObject::SetName(std::string_view objectName) { name = objectName.substr(0, MESH_NAME_LENGTH); }

void CGObject::LoadTextures(std::string_view texture1, std::string_view texture2)
{
    if (!instance)
        return;
    if (!texture1.empty())
        instance->SetTexture(0, GetTexture(texture1));
    if (!texture2.empty())
        instance->SetTexture(1, GetTexture(texture2));
}
