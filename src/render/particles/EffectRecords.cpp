/*
 * Sets the default curve ranges of new records. Curves before the given index stay in -1..1, while
 * those from it on get a floor of 0 and are resampled so their samples follow the new clamp.
 */
#include "render/particles/EffectRecords.h"

namespace {

// The first `signedCurves` curves hold -1..1, the others 0..1.
template <std::size_t N>
void SetRanges(std::array<CGCurve, N>& curves, std::size_t signedCurves)
{
    for (std::size_t k = signedCurves; k < N; ++k) {
        curves[k].minValue = 0.0f;
        curves[k].Resample();
    }
}

} // namespace

EmissionRecord::EmissionRecord()
{
    scale.fill(1.0f);
    SetRanges(curves, EC_SIZE);
}

ParticleRecord::ParticleRecord()
{
    scale.fill(1.0f);
    SetRanges(curves, PC_WIDTH);
}
