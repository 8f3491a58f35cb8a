#pragma once
// Time spent inside OpenGL's two draw calls, where Mesa does its vertex work
// and hands the triangles to its rasteriser: taken out of the graphics
// layer's time it leaves the layer's own part. The benchmark defines the two
// calls in front of libGL's, for the game's code linked into it, and hands
// them on.
#include <cstdint>

struct MesaDrawTimes {
    std::int64_t ns = 0;
    std::int64_t calls = 0;
};

const MesaDrawTimes& MesaDraws();
