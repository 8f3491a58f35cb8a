#pragma once
// Finding equal vertices fast. Two vertices are equal when all nine fields
// compare equal (so -0 equals 0, and a vertex holding a NaN equals nothing).
#include "scene/MeshTypes.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class VertexLookup {
public:
    // The index already given to an equal vertex, or nothing after recording
    // `index` for this one.
    std::optional<std::uint32_t> FindOrAdd(const MeshVertex& vertex, std::uint32_t index);

private:
    struct Hash {
        std::size_t operator()(const MeshVertex& vertex) const;
    };
    std::unordered_map<MeshVertex, std::uint32_t, Hash> indices_;
};

// Keeps the first of every run of equal vertices, in order, and points the
// indices of the removed copies at it; later indices move down accordingly.
void RemoveDuplicateVertices(std::vector<MeshVertex>& vertices, std::vector<std::uint16_t>& indices);
