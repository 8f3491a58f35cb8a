/*
 * Runs the wife's model through six animation clips. StartWife creates the body and registers the
 * clips, UpdateWife advances the playing clip each frame and picks the next one, and the hurry,
 * mourn and cheer calls switch clips on game events. The other methods do nothing without a body.
 */
#include "game/Wife.h"

#include "game/Board.h"
#include "platform/GameRandom.h"
#include "render/DrawPasses.h"
#include "gfx/RenderGlobals.h"
#include "scene/Model.h"

CGWife* theWife = nullptr;

namespace {

// Each entry's index is its WifeSlot value, since slot numbers name clips both here and in the
// enum.
constexpr AnimationClip kWifeClips[] = {
    {0, 0},     // still
    {300, 370}, // fidget, first half of the level time
    {385, 455}, // fidget, second half
    {470, 512}, // hurry (looped)
    {0, 124},   // mourn (holds its last frame)
    {160, 274}, // cheer (looped)
};

// Between columns 5 and 6, between rows 9 and 10.
constexpr float kWifeX = 352.0f;
constexpr float kWifeY = 0.5f;
constexpr float kWifeZ = 608.0f;

// The ribbon and the beads wear her second texture.
constexpr const char* kSecondTextureFrames[] = {"kokarda", "korale"};

} // namespace

CGWife::~CGWife() = default;

void CGWife::StartWife()
{
    if (!body)
        body = CreateObject("Wife");
    if (!body || !body->instance)
        return;
    CModelInstance& instance = *body->instance;
    if (CModel* model = instance.model) {
        // Every node gets the first texture before the named nodes are given the second; the other
        // order would overwrite the ribbon and beads.
        model->SetTextureAll(instance.textures[0]);
        for (const char* frame : kSecondTextureFrames)
            if (CModel* node = model->FindNode(frame))
                node->texture = instance.textures[1];
    }
    for (int slot = 0; slot < static_cast<int>(std::size(kWifeClips)); ++slot)
        instance.SetClip(slot, kWifeClips[slot].firstFrame, kWifeClips[slot].lastFrame);
    body->SetPosition(kWifeX, kWifeY, kWifeZ);
    instance.PlayClip(WIFE_STILL);
}

int CGWife::PlayingSlot() const { return body && body->instance ? body->instance->currentClip : -1; }

void CGWife::Play(int slot)
{
    if (body && body->instance)
        body->instance->PlayClip(slot);
}

void CGWife::UpdateWife()
{
    if (!body || !body->instance)
        return;
    CModelInstance& instance = *body->instance;
    const int slot = instance.currentClip;
    if (slot == WIFE_STILL) {
        // Checked on every 20th frame with a one-in-six chance, so about one fidget per 120 still
        // frames. The early fidget plays while less than half the level time is gone: a timeout of
        // 120000 and 50000 elapsed give 100000 < 120000.
        if (frameClock.frameNumber % 20 == 0 && GameRand() % 6 == 0)
            instance.PlayClip(2 * board.levelElapsed < board.levelTimeout ? WIFE_FIDGET_EARLY : WIFE_FIDGET_LATE);
        return;
    }
    const int last = instance.clips[slot].lastFrame;
    // The clip keeps playing until AdvanceTime reports its last frame.
    if (instance.AdvanceTime() < last)
        return;
    if (slot == WIFE_FIDGET_EARLY || slot == WIFE_FIDGET_LATE)
        instance.PlayClip(WIFE_STILL);
    else if (slot == WIFE_HURRY || slot == WIFE_CHEER)
        instance.PlayClip(slot);
    // Mourning holds its last frame.
}

void CGWife::DrawWife()
{
    if (!body)
        return;
    SetOpaqueDrawStates();
    body->DrawModelNodeTextures();
}

void CGWife::WifeHurry()
{
    const int slot = PlayingSlot();
    if (slot == WIFE_STILL || slot == WIFE_FIDGET_EARLY || slot == WIFE_FIDGET_LATE)
        Play(WIFE_HURRY);
}

void CGWife::WifeMourn() { Play(WIFE_MOURN); }

void CGWife::WifeCheer() { Play(WIFE_CHEER); }
