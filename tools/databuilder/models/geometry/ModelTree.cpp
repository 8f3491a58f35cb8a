/*
 * Converts a ModelNode tree into the CMesh frame tree the game reads, and encodes it as bytes.
 * BuildFrame walks the tree depth first, giving each frame its node's triangles, a rest
 * translation and, for nodes the timeline moves, one position, rotation and scale key per frame;
 * BuildMesh sets the material at the root and EncodeModel serialises the result.
 */
#include "tools/databuilder/models/geometry/ModelTree.h"

#include "resources/Material.h"
#include "scene/Mesh.h"
#include "tools/meshwriters/MeshWriters.h"

#include <stdexcept>

ModelNode& ModelNode::Add(const std::string& childName, const D3DXVECTOR3& childRest)
{
    children.push_back(std::make_unique<ModelNode>(childName, childRest));
    // The node lives on the heap, so the returned reference stays valid while later Add calls grow
    // the vector.
    return *children.back();
}

const ModelNode* ModelNode::Find(const std::string& wanted) const
{
    // Depth first, this node before its children and children in the order added, so the first
    // match in that order wins.
    if (name == wanted)
        return this;
    for (const auto& child : children)
        if (const ModelNode* found = child->Find(wanted))
            return found;
    return nullptr;
}

ModelNode* ModelNode::Find(const std::string& wanted)
{
    // The const result points into this tree, which is not const in this overload.
    return const_cast<ModelNode*>(static_cast<const ModelNode&>(*this).Find(wanted));
}

int ModelNode::TriangleCount() const
{
    int count = mesh.TriangleCount();
    for (const auto& child : children)
        count += child->TriangleCount();
    return count;
}

namespace {

std::unique_ptr<CMesh> BuildFrame(const ModelNode& node, const Timeline& timeline, int frameCount)
{
    auto frame = std::make_unique<CMesh>();
    frame->name = node.name;
    frame->flags = MESH_BINARY_FLAGS;
    node.mesh.WriteTo(*frame);
    D3DXMatrixTranslation(&frame->matrix, node.rest.x, node.rest.y, node.rest.z);
    if (timeline.Moves(node.name)) {
        frame->keyCount = frameCount;
        for (int i = 0; i < frameCount; ++i) {
            const JointPose pose = timeline.Sample(node.name, i);
            // Position keys are absolute, rest plus the pose's shift, while the rest translation
            // also stays in the frame matrix.
            const D3DXVECTOR3 at = node.rest + pose.shift;
            frame->positionKeys.push_back({i, at.x, at.y, at.z});
            RotationKey rotation{i};
            D3DXVECTOR3 axis;
            TurnToAxisAngle(pose.turn, axis, rotation.angle);
            rotation.ax = axis.x, rotation.ay = axis.y, rotation.az = axis.z;
            frame->rotationKeys.push_back(rotation);
            frame->scaleKeys.push_back({i, pose.stretch.x, pose.stretch.y, pose.stretch.z});
        }
    }
    for (const auto& child : node.children) {
        std::unique_ptr<CMesh> built = BuildFrame(*child, timeline, frameCount);
        frame->AddChild(std::move(built));
    }
    return frame;
}

} // namespace

std::unique_ptr<CMesh> BuildMesh(const ModelNode& root, const Timeline& timeline, int frameCount, CGMaterial* material)
{
    std::unique_ptr<CMesh> mesh = BuildFrame(root, timeline, frameCount);
    mesh->material = material;
    return mesh;
}

std::string EncodeModel(const ModelNode& root, const Timeline& timeline, int frameCount, const ModelMaterial& material)
{
    CGMaterial colours;
    colours.ambient = material.ambient;
    colours.diffuse = material.diffuse;
    colours.specular = material.specular;
    // colours is declared before mesh, so the mesh is destroyed first and colours is still alive
    // while encoding reads it.
    const std::unique_ptr<CMesh> mesh = BuildMesh(root, timeline, frameCount, &colours);
    std::string bytes, error;
    if (!EncodeBinaryMesh(*mesh, bytes, error))
        throw std::runtime_error(root.name + ": " + error);
    return bytes;
}
