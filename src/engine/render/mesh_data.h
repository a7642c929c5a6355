#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    /// Of length 1, pointing out of the surface.
    Vec3 normal;
    /// Multiplies the material's colour.
    Color color = Color::White();
};

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles, ready to be drawn.
///
/// A triangle a, b, c faces the way of cross(b - a, c - a). The world being left-handed, its
/// corners run clockwise for somebody who looks at its front.
struct MeshData {
    std::vector<MeshVertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;
    /// One for each material slot, from slot 0. Together they cover the indices; one may be empty.
    std::vector<SubMesh> subMeshes;
    /// Around all the vertices.
    Bounds bounds{};

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

} // namespace engine
