// Drawing a model tree at an animation frame, deforming a skinned root, and
// intersecting a ray with the model.
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "gfx/StageTexture.h"
#include "scene/Mesh.h"
#include "scene/Model.h"

#include <cstring>

// The one hit result shared by every CModel::HitTest call. CModelInstance::HitTest and
// CGObject::HitTest clear only the flag, so a hit distance from an earlier pass still has to be
// beaten unless ResetHitTest ran first.
ModelHitTest modelHitTest;

void ResetHitTest() { modelHitTest = ModelHitTest{}; }

namespace {

// Frame numbers wrap around the key count, also below zero.
int WrapFrame(int frame, int keyCount)
{
    // The C++ remainder keeps the sign of the dividend. With keyCount 10, frame 23 gives 3, while
    // frame -3 gives -3 and is lifted to 7. keyCount must be above 0, which PlaceAt checks before
    // calling.
    const int wrapped = frame % keyCount;
    return wrapped < 0 ? wrapped + keyCount : wrapped;
}

// D3DXVec3Transform treats the point as having w = 1, so the matrix's translation applies. The
// resulting w is dropped without any divide.
D3DXVECTOR3 Transformed(const D3DXVECTOR3& point, const D3DXMATRIX& matrix)
{
    D3DXVECTOR4 result;
    D3DXVec3Transform(&result, &point, &matrix);
    return {result.x, result.y, result.z};
}

} // namespace

void CModel::PlaceAt(int frame)
{
    // A node without keys uses its first matrix for every frame. frames must not be empty;
    // DrawTree and HitTest return early when it is.
    const D3DXMATRIX& local = frames[keyCount > 0 ? WrapFrame(frame, keyCount) : 0];
    // A child's matrices build on its parent's, so the parent must already be placed at the same
    // frame. DrawTree and HitTest handle a node before its children, which keeps this order.
    // modelSpace leaves out instanceWorld.
    if (parent) {
        world = local * parent->world;
        modelSpace = local * parent->modelSpace;
    } else {
        world = local * instanceWorld;
        modelSpace = local;
    }
}

void CModel::DrawTriangles()
{
    // A node whose buffers are missing draws nothing.
    if (!vertexBuffer || !indexBuffer)
        return;
    device->SetVertexShader(FVF_MESH_VERTEX);
    // The stream source is set only when this buffer differs from the one recorded as current,
    // which saves a device call when the same buffer is drawn again.
    if (vertexBuffer != GetCurrentVertexBuffer()) {
        device->SetStreamSource(0, vertexBuffer, sizeof(MeshVertex));
        SetCurrentVertexBuffer(vertexBuffer);
    }
    device->SetIndices(indexBuffer, 0);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, static_cast<UINT>(vertexCount), 0,
                                 static_cast<UINT>(faceCount));
}

void CModel::DeformSkin()
{
    BYTE* data = nullptr;
    // A lock with offset and size 0 maps the whole buffer. When the lock fails, the vertices stay
    // as they were last written.
    if (!vertexBuffer || FAILED(vertexBuffer->Lock(0, 0, &data, 0)))
        return;
    // Vertex k takes binding k, and the loop stops at whichever count is shorter. The bones'
    // modelSpace must already hold this frame, which DrawTree ensures by drawing the children
    // first.
    for (std::size_t k = 0; k < skin.size() && k < static_cast<std::size_t>(vertexCount); ++k) {
        const SkinBinding& binding = skin[k];
        D3DXVECTOR3 position;
        // Each bone adds its offset, moved into the bone's model space and scaled by its weight.
        // With weights 0.75 and 0.25, the vertex lies three quarters of the way toward the first
        // bone's result.
        if (binding.bone1)
            position += Transformed(binding.offset1, binding.bone1->modelSpace) * binding.weight1;
        if (binding.bone2)
            position += Transformed(binding.offset2, binding.bone2->modelSpace) * binding.weight2;
        // A vertex whose bones were never found stays where it was built.
        if (!binding.bone1 && !binding.bone2)
            continue;
        // Overwrites only the first sizeof(D3DXVECTOR3) bytes of vertex k and keeps the rest of
        // the vertex.
        std::memcpy(data + k * sizeof(MeshVertex), &position, sizeof position);
    }
    vertexBuffer->Unlock();
}

void CModel::DrawTree(int frame, bool nodeTextures)
{
    // A node without frames skips itself and its whole subtree.
    if (frames.empty())
        return;
    PlaceAt(frame);
    SetWorldMatrix(world);
    if (skinned) {
        // The children place the bones this node's vertices follow.
        for (auto& child : children)
            child->DrawTree(frame, false);
        // The children's draws set their own world matrices, so this node's matrix is set again
        // before its own triangles go out.
        SetWorldMatrix(world);
        DeformSkin();
    }
    // A hidden node still places and draws its children.
    if (flags & MESH_DRAWN) {
        if (nodeTextures && texture && vertexBuffer) {
            device->SetVertexShader(FVF_MESH_VERTEX);
            SetStageTexture(0, texture);
        }
        DrawTriangles();
    }
    // A skinned node has already drawn its children above, so they are not drawn a second time.
    if (!skinned)
        for (auto& child : children)
            child->DrawTree(frame, nodeTextures);
}

void CModel::Draw(int frame) { DrawTree(frame, false); }

void CModel::DrawNodeTextures(int frame) { DrawTree(frame, true); }

void CModel::DrawSimple()
{
    SetWorldMatrix(instanceWorld);
    DrawTriangles();
}

void CModel::DrawShadow(int) {}

int CModel::HitTest(int frame, const D3DXVECTOR3& rayDirection, const D3DXVECTOR3& rayOrigin)
{
    if (frames.empty() || !mesh)
        return modelHitTest.modelHitFlag;
    PlaceAt(frame);
    const std::vector<MeshVertex>& vertices = mesh->vertices;
    const std::size_t cornerCount = static_cast<std::size_t>(faceCount) * 3;
    // Reads at most faceCount*3 indices and never more than the mesh holds. It never reads a
    // partial triangle.
    for (std::size_t i = 0; i + 2 < cornerCount && i + 2 < mesh->indices.size(); i += 3) {
        D3DXVECTOR3 corners[3];
        for (int c = 0; c < 3; ++c) {
            const std::uint16_t index = mesh->indices[i + c];
            // One bad index ends the test for this node and all its children, and returns the flag
            // as it stands.
            if (index >= vertices.size())
                return modelHitTest.modelHitFlag;
            const MeshVertex& v = vertices[index];
            // Corners are scaled by this node's scale, then placed by world, so the triangle and
            // the ray are compared in the same space.
            corners[c] = Transformed(D3DXVECTOR3(v.x, v.y, v.z) * scale, world);
        }
        float u, v, distance;
        // Only a hit nearer than the best one so far, from any node or any model, replaces the
        // shared result.
        if (D3DXIntersectTri(&corners[0], &corners[1], &corners[2], &rayOrigin, &rayDirection, &u, &v, &distance) &&
            distance < modelHitTest.modelHitDistance) {
            modelHitTest.modelHitFlag = 1;
            modelHitTest.modelHitDistance = distance;
        }
    }
    for (auto& child : children)
        child->HitTest(frame, rayDirection, rayOrigin);
    return modelHitTest.modelHitFlag;
}
