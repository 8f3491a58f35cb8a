#pragma once
// CGAnimatedBackPicture: a picture that pulses while its animation runs (a
// highlighted menu entry) and answers the mouse only over the pixels its
// hit mask marks.
#include "render/pictures/BackPicture.h"
#include "render/pictures/HitMask.h"

#include <cstdint>

class CGAnimatedBackPicture : public CGBackPicture {
public:
    // Draws the stored rectangle, or while animated the rectangle scaled
    // about its centre by the pulse; the stored fields never change.
    void Draw(const CGTexture* texture) override;

    // Off clears the start; on starts the pulse only if it is not running,
    // so an entry that stays highlighted keeps its phase.
    void SetAnimated(int enable);
    // Strictly inside the rectangle and on a marked pixel of the hit mask.
    bool ContainsPoint() const;
    // The whole rectangle answers.
    bool FillHitMask();
    // The rectangle answers where the part of the texture it shows is opaque.
    // True even when a step failed; the mask then stays as that step left it.
    bool BuildHitMask(const CGTexture* texture);

    // The pulse scale `elapsed` milliseconds after the animation started:
    // 1.03 at the start, between 0.99 and 1.07, one pulse per 720 ms.
    static float PulseScale(std::int64_t elapsed);

    // The lastFrameTick (low 32 bits) when the pulse started; 0 = still.
    std::uint32_t animStart = 0;
    CGHitMask hitMask;
};
