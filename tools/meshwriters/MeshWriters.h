#pragma once
// Writers of the three mesh formats the game reads. Reading the output back
// gives the same mesh tree, with these differences the formats impose:
// - text meshes and X files store y and z exchanged (the readers exchange
//   them back) and upper-case the frame names;
// - text meshes store no vertex colours (they read back as 0xFFFFFFFF), list
//   vertices in the order the triangles first use them and merge equal ones;
// - X files keep only the alpha of vertex colours, give the specular and
//   diffuse colours of materials alpha 0xFF, and store rotations as
//   quaternions (the same rotation may come back with another axis length,
//   sign or angle). They refuse equal vertices, which the reader would merge.
// Each returns false, with a reason in `error`, for a mesh the format
// cannot hold.
#include "scene/Mesh.h"

#include <string>
#include <vector>

// The binary format of the object archive.
bool EncodeBinaryMesh(const CMesh& root, std::string& bytes, std::string& error);

// One entry of a text mesh's Materials block. The file name is looked up in
// the "Textures" folder when the mesh is read; an empty name writes a
// placeholder that loads no texture. The last entry becomes the root's.
struct TextMeshMaterial {
    std::string textureFile;
    float r = 1, g = 1, b = 1; // 0..1
};
bool FormatTextMesh(const CMesh& root, const std::vector<TextMeshMaterial>& materials, std::string& text,
                    std::string& error);

// A text X file. Its root frame takes the file's name when read back.
bool FormatXFile(const CMesh& root, std::string& text, std::string& error);
