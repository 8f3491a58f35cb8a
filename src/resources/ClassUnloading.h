#pragma once
// Freeing the resources of one class of object definitions between levels.
#include <string>

// Removes the mesh and the model kept under a mesh file name. The scene code,
// which owns those maps, registers it; until then only textures are freed.
using ModelUnloader = void (*)(const std::string& meshFile);
void SetModelUnloader(ModelUnloader unloader);

// For every definition of this class: removes (and deletes) its mesh and
// model and its two textures from their maps. Scene objects using them must
// be gone. Resources also named by a definition of a class that stays loaded
// (other than 1..5 and this one) are kept, since objects of that class may
// still use them.
void UnloadClass(int classId);
