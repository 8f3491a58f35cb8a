// Building a model from a mesh tree, its device buffers, and the node
// operations the gameplay code uses.
#include "scene/Model.h"

#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/TextCase.h"
#include "scene/Mesh.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT vertexStride = sizeof(MeshVertex);

// A device buffer filled by `fill` between lock and unlock.
template <typename Buffer, typename Fill>
HRESULT FillBuffer(Buffer* buffer, Fill fill)
{
    BYTE* data = nullptr;
    // Offset and size 0 lock the whole buffer.
    const HRESULT locked = buffer->Lock(0, 0, &data, 0);
    if (FAILED(locked))
        return locked;
    fill(data);
    // The fill step cannot fail, so the unlock result is what is returned.
    return buffer->Unlock();
}

} // namespace

CModel::CModel()
{
    D3DXMatrixIdentity(&instanceWorld);
    D3DXMatrixIdentity(&world);
    D3DXMatrixIdentity(&modelSpace);
}

CModel::~CModel() { Clear(); }

void CModel::Clear()
{
    scale = 1.0f;
    // The bindings point at the children about to go.
    skin.clear();
    skinned = 0;
    children.clear();
    mesh = nullptr;
    // Runs after the children are gone, so only this node's buffers are released here; each
    // child's destructor calls Clear for its own.
    ReleaseBuffers();
}

CModel& CModel::RootNode()
{
    CModel* node = this;
    while (node->parent)
        node = node->parent;
    return *node;
}

HRESULT CModel::CreateBuffers()
{
    // A node without geometry makes no buffers and counts as success.
    if (vertexCount == 0 || faceCount == 0)
        return D3D_OK;
    if (!device)
        return D3DERR_INVALIDCALL;
    HRESULT result = device->CreateVertexBuffer(static_cast<UINT>(vertexCount) * vertexStride, D3DUSAGE_WRITEONLY,
                                                FVF_MESH_VERTEX, D3DPOOL_MANAGED, &vertexBuffer);
    if (FAILED(result))
        return result;
    result = FillBuffer(vertexBuffer, [this](BYTE* data) {
        for (int i = 0; i < vertexCount; ++i) {
            // Positions are multiplied by the model scale but normals are not: with scale 2, x =
            // 1.5 is stored as 3.
            MeshVertex vertex = mesh->vertices[i];
            vertex.x *= scale;
            vertex.y *= scale;
            vertex.z *= scale;
            std::memcpy(data + i * vertexStride, &vertex, vertexStride);
        }
    });
    if (FAILED(result))
        return result;
    // Ten faces give 10 × 3 × 2 = 60 bytes; this relies on the indices holding faceCount × 3
    // entries, which Build sets.
    const UINT indexBytes = static_cast<UINT>(faceCount) * 3 * sizeof(std::uint16_t);
    result = device->CreateIndexBuffer(indexBytes, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indexBuffer);
    if (FAILED(result))
        return result;
    return FillBuffer(indexBuffer, [&](BYTE* data) { std::memcpy(data, mesh->indices.data(), indexBytes); });
}

void CModel::BuildFrames()
{
    frames.clear();
    // Without keys the node has a single frame, the mesh's own matrix.
    if (keyCount < 1) {
        frames.push_back(mesh->matrix);
        return;
    }
    frames.reserve(static_cast<std::size_t>(keyCount));
    for (int i = 0; i < keyCount; ++i) {
        D3DXMATRIX scaling, rotation, translation;
        D3DXMatrixIdentity(&scaling);
        D3DXMatrixIdentity(&rotation);
        D3DXMatrixIdentity(&translation);
        // A key list shorter than keyCount leaves that part as identity, so keyCount frames are
        // still made.
        if (i < static_cast<int>(mesh->scaleKeys.size())) {
            const ScaleKey& key = mesh->scaleKeys[i];
            D3DXMatrixScaling(&scaling, key.sx, key.sy, key.sz);
        }
        if (i < static_cast<int>(mesh->rotationKeys.size())) {
            const RotationKey& key = mesh->rotationKeys[i];
            const D3DXVECTOR3 axis(key.ax, key.ay, key.az);
            D3DXMatrixRotationAxis(&rotation, &axis, key.angle);
        }
        if (i < static_cast<int>(mesh->positionKeys.size())) {
            const PositionKey& key = mesh->positionKeys[i];
            // Translations are scaled like the vertices so animation matches the scaled geometry.
            D3DXMatrixTranslation(&translation, scale * key.x, scale * key.y, scale * key.z);
        }
        // With D3DX row vectors this scales first, then rotates, then translates.
        frames.push_back(scaling * rotation * translation);
    }
}

// In a skinned tree every node below the root loses MESH_DRAWN here, whether or not a vertex binds
// to it.
void CModel::BindSkin()
{
    CModel& root = RootNode();
    if (!root.skinned)
        return;
    const CMesh& rootMesh = *root.mesh;
    // Bounded by all three lengths, so mismatched lists never index past any of them.
    for (std::size_t k = 0; k < rootMesh.skin.size() && k < root.skin.size() && k < rootMesh.vertices.size(); ++k) {
        const SkinWeight& weight = rootMesh.skin[k];
        const MeshVertex& vertex = rootMesh.vertices[k];
        // Vertex (1,0,0) at scale 2 with accumulated pivot (0.5,0,0) gives offset (1.5,0,0).
        const D3DXVECTOR3 offset = D3DXVECTOR3(vertex.x, vertex.y, vertex.z) * scale - accumulatedPivot;
        SkinBinding& binding = root.skin[k];
        // The bone names were resolved to frames earlier; this node claims the slot whose frame is
        // its own mesh.
        if (weight.bone1 == mesh) {
            binding.bone1 = this;
            binding.weight1 = weight.weight1;
            binding.offset1 = offset;
        }
        if (weight.bone2 == mesh) {
            binding.bone2 = this;
            binding.weight2 = weight.weight2;
            binding.offset2 = offset;
        }
    }
    // Bones shape the skin; their own geometry is not drawn.
    if (parent)
        flags &= ~MESH_DRAWN;
}

bool CModel::Build(CMesh* source, float modelScale)
{
    mesh = source;
    scale = modelScale;
    flags = mesh->flags;
    texture = mesh->texture;
    material = mesh->material;
    vertexCount = static_cast<int>(mesh->vertices.size());
    faceCount = static_cast<int>(mesh->indices.size() / 3);
    keyCount = mesh->keyCount;
    // Sums the scaled pivots from the root's children down; the root's own pivot is ignored. A
    // child pivot (0,1,0) at scale 2 gives (0,2,0), and a grandchild pivot (1,0,0) then gives
    // (2,2,0).
    accumulatedPivot = parent ? parent->accumulatedPivot + mesh->pivot * scale : D3DXVECTOR3();
    // Only the root holds bindings, one per skin weight, and they are sized before any child runs
    // BindSkin.
    if (mesh->skinned && !parent) {
        skin.assign(mesh->skin.size(), SkinBinding{});
        skinned = 1;
    }
    // A buffer failure is reported and stops the build; children built earlier stay.
    const HRESULT result = CreateBuffers();
    if (FAILED(result)) {
        ReportRenderError(static_cast<std::uint32_t>(result), "making the vertex buffers of a model");
        return false;
    }
    BuildFrames();
    pointRecords = mesh->pointRecords;
    segmentRecords = mesh->segmentRecords;
    BindSkin();
    for (const auto& childMesh : mesh->children) {
        auto child = std::make_unique<CModel>();
        // Set before Build so that accumulatedPivot and RootNode can reach the parent.
        child->parent = this;
        CModel& added = *children.emplace_back(std::move(child));
        // The first failing child ends the build, and later siblings are not built.
        if (!added.Build(childMesh.get(), modelScale))
            return false;
    }
    return true;
}

bool CModel::Rebuild()
{
    // After Clear the mesh is null, so such a node makes no buffers and only recurses.
    ReleaseBuffers();
    if (mesh) {
        const HRESULT result = CreateBuffers();
        if (FAILED(result)) {
            ReportRenderError(static_cast<std::uint32_t>(result), "restoring the vertex buffers of a model");
            return false;
        }
    }
    for (auto& child : children)
        if (!child->Rebuild())
            return false;
    return true;
}

void CModel::ReleaseBuffers()
{
    // Children are released first, then this node.
    for (auto& child : children)
        child->ReleaseBuffers();
    if (vertexBuffer) {
        // Clears the recorded current vertex buffer when it is this one, so that record never
        // holds a released buffer.
        if (GetCurrentVertexBuffer() == vertexBuffer)
            SetCurrentVertexBuffer(nullptr);
        vertexBuffer->Release();
        vertexBuffer = nullptr;
    }
    if (indexBuffer) {
        indexBuffer->Release();
        indexBuffer = nullptr;
    }
}

int CModel::FrameCount() const
{
    // At least 1; the largest count in the tree wins: a one-frame node with a 30-frame child gives
    // 30.
    int count = std::max(1, static_cast<int>(frames.size()));
    for (const auto& child : children)
        count = std::max(count, child->FrameCount());
    return count;
}

CModel* CModel::FindNode(std::string_view name)
{
    // Matches the mesh name without case, depth first, this node first; unlike FindFrame there is
    // no "XF_" rule.
    if (mesh && EqualIgnoringCase(mesh->name, name))
        return this;
    for (auto& child : children)
        if (CModel* found = child->FindNode(name))
            return found;
    return nullptr;
}

void CModel::SetNodeVisible(bool visible)
{
    // Only this node changes; children keep their flags.
    if (visible)
        flags |= MESH_DRAWN;
    else
        flags &= ~MESH_DRAWN;
}

void CModel::SetTextureAll(CGTexture* newTexture)
{
    // The same texture pointer is set on every node of the subtree.
    texture = newTexture;
    for (auto& child : children)
        child->SetTextureAll(newTexture);
}
