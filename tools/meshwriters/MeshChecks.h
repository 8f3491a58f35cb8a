#pragma once
// What the writers check before writing, so that every file they write reads
// back as the mesh it came from. Each gives false with a reason in `error`.
#include "scene/Mesh.h"

#include <string>

// Every frame name is one word of 1..255 bytes without blanks or control
// bytes (the text readers take names as words and upper-case them).
bool CheckFrameNames(const CMesh& frame, std::string& error);
// No NaN or infinity anywhere in the tree (text cannot carry them back).
bool CheckFiniteNumbers(const CMesh& frame, std::string& error);
// Whole triangles whose indices lie within their frame's vertices.
bool CheckTriangles(const CMesh& frame, std::string& error);
// No deeper than the readers follow.
bool CheckTreeDepth(const CMesh& root, std::string& error);
