#pragma once
// A model as a tree of named nodes (the frames of the mesh the game reads):
// each node holds its own triangles around its joint, sits at a rest
// position in its parent's space, and is turned, moved and scaled per
// animation frame by a timeline under its name.
#include "tools/databuilder/models/geometry/MeshBuilder.h"
#include "tools/databuilder/models/geometry/Timeline.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMesh;

class ModelNode {
public:
    ModelNode(std::string name, const D3DXVECTOR3& rest) : name(std::move(name)), rest(rest) {}

    // A child node jointed at `rest` (in this node's space); stays owned here.
    ModelNode& Add(const std::string& childName, const D3DXVECTOR3& childRest);
    // This node or the first of its descendants with this name, or null.
    const ModelNode* Find(const std::string& wanted) const;
    ModelNode* Find(const std::string& wanted);
    // Triangles of this node and all below it.
    int TriangleCount() const;

    std::string name;
    D3DXVECTOR3 rest;
    MeshBuilder mesh;
    std::vector<std::unique_ptr<ModelNode>> children;
};

// The colours a model's material gives the device (0x00RRGGBB).
struct ModelMaterial {
    std::uint32_t ambient = 0xA0A0A0;
    std::uint32_t diffuse = 0xC8C8C8;
    std::uint32_t specular = 0x404040;
};

// The tree as the mesh the game reads. Nodes the timeline moves get
// `frameCount` keys (frame i = key i); the others stand still at rest.
// The root's material points at `material`, which must outlive the mesh.
std::unique_ptr<CMesh> BuildMesh(const ModelNode& root, const Timeline& timeline, int frameCount,
                                 class CGMaterial* material);

// The tree as binary mesh bytes for the object archive.
std::string EncodeModel(const ModelNode& root, const Timeline& timeline, int frameCount, const ModelMaterial& material);
