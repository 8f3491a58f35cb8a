#pragma once
// What the scenery needs beyond the shared primitives: surfaces seen from
// inside or from one side, light that falls evenly on the sky, and rough
// natural outlines.
#include "tools/databuilder/models/geometry/MeshBuilder.h"

#include <cstdint>

class CMesh;

// Every triangle of the frame turned to face the other way, normals too:
// the dome is seen from within.
void TurnInsideOut(CMesh& frame);
// Turned inside out when most of the frame's area faces away from
// `direction`: a sheet whose outside the builder cannot tell.
void FaceTowards(CMesh& frame, const D3DXVECTOR3& direction);
// All normals straight up, so the one light falls the same everywhere.
void NormalsUp(CMesh& frame);

// Rough noise -1..1 that repeats once round as u goes 0..1 (`lumps` bumps
// round), with finer detail over `octaves`.
float Rough(float u, float v, int lumps, int octaves, std::uint32_t seed);

// A vertex colour: grey level 0..255 with full alpha.
constexpr std::uint32_t Grey(std::uint32_t level) { return 0xFF000000u | level << 16 | level << 8 | level; }
