/*
 * Deduplicates vertices with a hash map keyed by the whole vertex. FindOrAdd records the first
 * index given to each distinct vertex, and RemoveDuplicateVertices uses it to compact a vertex
 * list and remap its 16-bit indices.
 */
#include "scene/VertexLookup.h"

#include <bit>
#include <cmath>

namespace {

bool HoldsNaN(const MeshVertex& v)
{
    // NaN never equals itself, so such a vertex could not be found again; it is reported as new
    // and is not stored.
    for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v})
        if (std::isnan(f))
            return true;
    return false;
}

std::size_t Mix(std::size_t seed, std::uint32_t word)
{
    // Folds each field's bits into the seed, so the order of the fields changes the result.
    return seed ^ (word + 0x9E3779B9u + (seed << 6) + (seed >> 2));
}

// -0 and 0 compare equal, so they must hash alike.
std::uint32_t Bits(float f) { return f == 0.0f ? 0u : std::bit_cast<std::uint32_t>(f); }

} // namespace

std::size_t VertexLookup::Hash::operator()(const MeshVertex& v) const
{
    // The diffuse colour seeds the hash, and the eight float fields follow.
    std::size_t seed = v.diffuse;
    for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v})
        seed = Mix(seed, Bits(f));
    return seed;
}

std::optional<std::uint32_t> VertexLookup::FindOrAdd(const MeshVertex& vertex, std::uint32_t index)
{
    if (HoldsNaN(vertex))
        return std::nullopt;
    // try_emplace keeps the first index stored for a vertex, and a later equal vertex gets that
    // index back.
    const auto [found, added] = indices_.try_emplace(vertex, index);
    if (added)
        return std::nullopt;
    return found->second;
}

void RemoveDuplicateVertices(std::vector<MeshVertex>& vertices, std::vector<std::uint16_t>& indices)
{
    VertexLookup lookup;
    std::vector<std::uint32_t> newIndex(vertices.size());
    std::vector<MeshVertex> kept;
    kept.reserve(vertices.size());
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const auto next = static_cast<std::uint32_t>(kept.size());
        const auto earlier = lookup.FindOrAdd(vertices[k], next);
        newIndex[k] = earlier.value_or(next);
        if (!earlier)
            kept.push_back(vertices[k]);
    }
    // E.g. vertices A B A C with indices 0 1 2 3 become A B C with indices 0 1 0 2.
    for (std::uint16_t& index : indices)
        if (index < newIndex.size())
            index = static_cast<std::uint16_t>(newIndex[index]);
    vertices = std::move(kept);
}
