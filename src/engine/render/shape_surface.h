#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

struct Shape;

/// Triangles of one material slot, facing as those of MeshData do.
struct Surface {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// The triangles of a shape in its own space, before it is coloured, placed and repeated. None of
/// them is without area. Empty for a group.
Surface BuildSurface(const Shape& shape);

} // namespace engine
