#pragma once
// The shapes of the scenery, one builder per model family. Each returns the
// model's root node (named after its mesh file); sizes are world units at
// scale 1, y up, the water near y = 0 and -z towards the board.
#include "tools/databuilder/models/geometry/ModelTree.h"

#include <cstdint>

// The dome of sky over everything: DomeRadius across, DomeHeight high,
// reaching DomeSkirt below the horizon so the sea under the water is never
// empty. Its texture rows run from the zenith to the skirt.
constexpr float kDomeRadius = 2300.0f, kDomeHeight = 1200.0f, kDomeSkirt = 210.0f;
ModelNode SkyDome(const char* file);

ModelNode PeakedIceberg(const char* file, std::uint32_t seed);
ModelNode TabularIceberg(const char* file, std::uint32_t seed);
ModelNode TwinIceberg(const char* file, std::uint32_t seed);
ModelNode DriftIce(const char* file, std::uint32_t seed);

ModelNode Igloo(const char* file);

// The shore and the hills stand on arcs round their origin, which the
// scenes put at the dome's centre: the shore's cliff at kShoreRadius, its
// flat top kShoreTop high reaching kShoreDepth further; the hills' ridge
// about kHillsRadius + 300 out.
constexpr float kShoreRadius = 1250.0f, kShoreTop = 80.0f, kShoreDepth = 300.0f, kShoreSpan = 1.9f; // radians
constexpr float kHillsRadius = 1600.0f, kHillsSpan = 2.4f;
ModelNode Shore(const char* file);
ModelNode Hills(const char* file);

ModelNode StormCloud(const char* file, std::uint32_t seed);
ModelNode AuroraCurtain(const char* file);

// The plane over the board: the game stands it at x 384, z 768.
ModelNode WaterPlane(const char* file);
