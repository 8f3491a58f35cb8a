#pragma once
// CGObject: a thing standing in the 3D scene (platform, item, decoration,
// water, a part of the hero or an enemy). It is made from an object
// definition, which names its mesh file, two textures and a scale, and owns
// one instance of the shared model made from that mesh. Every frame its
// owner calls Submit; the renderer later draws it in the opaque or blended
// pass.
#include "platform/graphics/D3DXMath.h"
#include "scene/ModelInstance.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CGObject {
public:
    CGObject();
    CGObject(const CGObject&) = delete;
    CGObject& operator=(const CGObject&) = delete;
    virtual ~CGObject();

    // The ray against the model's triangles at its current frame.
    virtual int HitTest(const D3DXVECTOR3& rayDirection, const D3DXVECTOR3& rayOrigin);
    // Finds the definition (ignoring case) and creates the object from it;
    // false when there is no such definition.
    virtual bool Load(std::string_view definitionName);
    virtual bool Create(std::string_view objectName, std::string_view meshFile, std::string_view texture1,
                        std::string_view texture2, float modelScale);
    // Deletes the instance. May be called more than once.
    virtual void Release();
    // Queues the object for this frame's drawing, at most once per frame:
    // in the blended pass when its current texture is transparent, else in
    // the opaque pass. False when nothing was queued.
    virtual bool Submit();
    virtual void Draw();
    // Per-frame work of the gameplay classes, run by Submit.
    virtual void Update();
    virtual void DrawModel();
    // Each model node with its own texture.
    virtual void DrawModelNodeTextures();
    virtual void DrawShadow();
    virtual void Activate();

    // Each setter passes the value on to the instance when there is one.
    void SetPosition(float newX, float newY, float newZ);
    void SetX(float value);
    void SetY(float value);
    void SetZ(float value);
    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetZ() const { return z; }
    void SetPitch(float value);
    void SetYaw(float value);
    float GetYaw() const { return yaw; }
    void SetRoll(float value);
    // Values that are not greater than 0 are ignored.
    void SetScale(float value);

    void SetName(std::string_view objectName);
    // The shared model of this mesh file, loading the mesh and building the
    // model on first use; gives the object an instance of it.
    void LoadModel(std::string_view meshFile, float modelScale);
    // The shared textures of these names into texture slots 0 and 1; an
    // empty name leaves its slot alone.
    void LoadTextures(std::string_view texture1, std::string_view texture2);

    float pitch = 0, yaw = 0, roll = 0;
    float x = 0, y = 0, z = 0;
    float scale = 1.0f;
    // Frame number of the last Submit. Kept whole (not only its low half), so
    // that objects are still queued once per frame after 2^32 frames.
    std::uint64_t submittedFrame = 0;
    std::string name;
    std::unique_ptr<CModelInstance> instance;
    int classId = 0;
    std::uint32_t flags = 0;

protected:
    // Marks the textures of the first `slots` instance slots transparent when
    // the definition of this object's name asks for it.
    void MarkTransparentTextures(int slots);
};

// A new object made from the definition of this name: class ids 100..102
// make an object carrying a particle effect, all others a plain one. Null
// when there is no such definition.
std::unique_ptr<CGObject> CreateObject(std::string_view definitionName);
