#pragma once
// CModel: the drawable, shared form of a mesh tree. One node per mesh frame,
// each with its own device vertex and index buffer and one local matrix per
// animation frame, all computed when the model is built. A skinned root
// recomputes its vertex positions from its bone frames at every draw.
#include "platform/graphics/Graphics.h"
#include "scene/MeshTypes.h"

#include <cfloat>
#include <memory>
#include <string_view>
#include <vector>

class CMesh;
class CGTexture;
class CGMaterial;
class CModel;

// Where a vertex of a skinned root sits relative to its (up to two) bones.
struct SkinBinding {
    CModel* bone1 = nullptr;
    float weight1 = 0;
    D3DXVECTOR3 offset1;
    CModel* bone2 = nullptr;
    float weight2 = 0;
    D3DXVECTOR3 offset2;
};

class CModel final {
public:
    CModel();
    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;
    ~CModel();

    // Scale back to 1, children deleted, mesh forgotten, buffers released.
    virtual void Clear();
    // Intersects the ray with every triangle of this node and its children
    // at an animation frame; a hit nearer than the shared nearest distance
    // sets the shared hit flag. Returns the hit flag.
    virtual int HitTest(int frame, const D3DXVECTOR3& rayDirection, const D3DXVECTOR3& rayOrigin);

    // Builds this node and its children from a mesh tree. False (with a fatal
    // graphics error reported) when a device buffer cannot be made or filled.
    bool Build(CMesh* mesh, float scale);
    // Makes the device buffers again from the meshes (after a device reset).
    bool Rebuild();
    // Releases the device buffers of the children, then this node's.
    void ReleaseBuffers();

    // The tree at an animation frame, placed by `instanceWorld`, with
    // whatever texture is bound (Draw) or each node's own (DrawNodeTextures).
    void Draw(int frame);
    void DrawNodeTextures(int frame);
    // This node's triangles only, at `instanceWorld`, without animation.
    void DrawSimple();
    // The shadow-volume pass; shadows stay switched off in this game.
    void DrawShadow(int frame);

    // Animation frames of the whole model: the most any node has (at least 1),
    // since the animation may sit on the children alone.
    int FrameCount() const;

    // This node or the first descendant, depth first, whose mesh has this
    // name ignoring case; null when none has.
    CModel* FindNode(std::string_view name);
    // Shows or hides this node's triangles (not its children's).
    void SetNodeVisible(bool visible);
    void SetTextureAll(CGTexture* newTexture);

    CMesh* mesh = nullptr;
    CGTexture* texture = nullptr;
    CGMaterial* material = nullptr;
    float scale = 1.0f;
    D3DXVECTOR3 accumulatedPivot;
    int skinned = 0;
    IDirect3DVertexBuffer8* vertexBuffer = nullptr;
    IDirect3DIndexBuffer8* indexBuffer = nullptr;
    std::vector<D3DXMATRIX> frames;
    CModel* parent = nullptr;
    std::vector<std::unique_ptr<CModel>> children;
    std::vector<SkinBinding> skin;
    D3DXMATRIX instanceWorld;
    D3DXMATRIX world;
    D3DXMATRIX modelSpace;
    int faceCount = 0;
    int vertexCount = 0;
    int keyCount = 0;
    int flags = 0;
    std::vector<PointRecord> pointRecords;
    std::vector<SegmentRecord> segmentRecords;

private:
    HRESULT CreateBuffers();
    void BuildFrames();
    void BindSkin();
    CModel& RootNode();
    // world and modelSpace for this frame, from the parent's.
    void PlaceAt(int frame);
    void DrawTree(int frame, bool nodeTextures);
    void DrawTriangles();
    void DeformSkin();
};

// The shared result of hit tests: set when a triangle was hit nearer than
// the nearest hit so far. A picking pass starts with ResetHitTest.
struct ModelHitTest {
    int modelHitFlag = 0;
    float modelHitDistance = FLT_MAX;
};
extern ModelHitTest modelHitTest;
void ResetHitTest();

// Around a device reset: every model of modelMap in key order. Restoring
// stops at the first failure, reports a fatal graphics error with code 1
// and returns false.
void ReleaseAllModels();
bool RestoreAllModels();
