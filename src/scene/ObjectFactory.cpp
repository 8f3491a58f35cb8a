/*
 * Builds a scene object for a named definition: classes in the active-particle range get the
 * effect-carrying subclass, every other class gets the plain object, and a failed load yields
 * null.
 */
#include "resources/ObjectDefinitions.h"
#include "scene/ObjectWithDynamic.h"

std::unique_ptr<CGObject> CreateObject(std::string_view definitionName)
{
    const int classId = GetDefinitionClass(definitionName);
    std::unique_ptr<CGObject> object;
    if (classId >= CLASS_ID_ACTIVEPARTICLE_0 && classId <= CLASS_ID_ACTIVEPARTICLE_2)
        object = std::make_unique<CGObjectWithDynamic>();
    else
        object = std::make_unique<CGObject>();
    object->flags = 0;
    if (!object->Load(definitionName))
        return nullptr;
    return object;
}
