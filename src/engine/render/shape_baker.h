#pragma once

#include <span>

#include "engine/render/mesh_data.h"
#include "engine/render/shape.h"

namespace engine {

/// The most vertices that a model may have in one material slot.
inline constexpr std::size_t MaxBakedVertices = 65'536;

/// Joins valid shapes into one mesh. Throws std::length_error past MaxBakedVertices.
MeshData BakeShapes(std::span<const Shape> shapes);

} // namespace engine
