#pragma once
// What the writers check before writing, so that every file they write reads
// back as the mesh it came from. Each gives false with a reason in `error`.
#include "scene/Mesh.h"

#include <string>

// Runs `problem` (a frame to a reason, empty when there is none) on every
// frame, depth first; the first reason ends the walk and lands in `error`.
template <typename Problem>
bool EveryFrame(const CMesh& frame, std::string& error, const Problem& problem)
{
    error = problem(frame);
    if (!error.empty())
        return false;
    for (const auto& child : frame.children)
        if (!EveryFrame(*child, error, problem))
            return false;
    return true;
}

// Every frame name is one word of 1..255 bytes without blanks or control
// bytes (the text readers take names as words and upper-case them).
bool CheckFrameNames(const CMesh& root, std::string& error);
// No NaN or infinity anywhere in the tree (text cannot carry them back).
bool CheckFiniteNumbers(const CMesh& root, std::string& error);
// Whole triangles whose indices lie within their frame's vertices.
bool CheckTriangles(const CMesh& root, std::string& error);
// No deeper than the readers follow.
bool CheckTreeDepth(const CMesh& root, std::string& error);
