#pragma once
// CModelInstance: one placed, animated use of a shared CModel. It holds its
// own position, orientation and scale, an animation clock in frames (25 per
// second), sixteen animation clips, two texture slots and a material, and
// draws the shared model with them.
#include "platform/graphics/D3DXMath.h"

#include <array>

class CModel;
class CGTexture;
class CGMaterial;

constexpr int MODEL_CLIP_COUNT = 16;

struct AnimationClip {
    int firstFrame = 0;
    int lastFrame = 0;
};

class CModelInstance {
public:
    CModelInstance();
    CModelInstance(const CModelInstance&) = delete;
    CModelInstance& operator=(const CModelInstance&) = delete;
    // Releases nothing shared: model, textures and material stay.
    virtual ~CModelInstance();

    // Moves the clock on by this frame's time. Past the current clip's last
    // frame it stops there and returns it; otherwise returns the nearest
    // whole frame. What happens at a clip's end is the caller's choice.
    virtual int AdvanceTime();
    // Draws with the current texture slot and material at the current frame;
    // returns the frame drawn, or -1 without a model.
    virtual int Draw();
    // Like Draw, but every node with its own texture.
    virtual int DrawNodeTextures();
    // Like Draw, with blending chosen by the texture's transparency and the
    // frame taken from the global clock, looping over the current clip.
    virtual int DrawLooping();
    // Rebuilds the world matrix when a placement value changed.
    virtual void UpdateMatrix();
    virtual void RebuildMatrix();
    // The ray against every triangle of the model at the current frame.
    virtual int HitTest(const D3DXVECTOR3& rayDirection, const D3DXVECTOR3& rayOrigin);
    // The shadow pass; shadows stay switched off in this game.
    void DrawShadow();

    void SetModel(CModel* newModel) { model = newModel; }
    void SetTexture(int slot, CGTexture* texture);
    void SetMaterial(CGMaterial* newMaterial) { material = newMaterial; }
    // The texture of the slot in use, or null.
    CGTexture* CurrentTexture() const;

    void SetPosition(float newX, float newY, float newZ);
    void SetX(float value);
    void SetY(float value);
    void SetZ(float value);
    void SetPitch(float value);
    void SetYaw(float value);
    void SetRoll(float value);
    void SetScale(float value);

    // Clip indices outside 0..15 are ignored.
    void SetClip(int index, int firstFrame, int lastFrame);
    void PlayClip(int index);
    // The frame, held within 0 and the model's last frame (of whichever node
    // has the most).
    void SetFrame(float frame);

    int dirty = 1;
    float time = 0;
    float pitch = 0, yaw = 0, roll = 0;
    float x = 0, y = 0, z = 0;
    float scale = 1.0f;
    D3DXMATRIX world;
    std::array<AnimationClip, MODEL_CLIP_COUNT> clips{};
    int currentClip = 0;
    CModel* model = nullptr;
    std::array<CGTexture*, 2> textures{};
    int currentTexture = 0; // gameplay code switches it directly
    CGMaterial* material = nullptr;

private:
    const AnimationClip& CurrentClip() const;
    void ApplyMaterial() const;
    int DrawFrame(int frame);
};

// Rounds an animation position to the nearest whole frame.
int NearestFrame(double time);
