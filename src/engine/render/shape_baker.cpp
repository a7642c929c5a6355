/*
 * Bakes a tree of shapes into one mesh with a submesh for each material slot. Each shape gathers
 * its own surfaces and those of its inner shapes in its own space, is painted there once, and is
 * then copied into its parent by each of its placements. The slots stay apart until the end, when
 * Join() puts them in one list of vertices and one of indices.
 */
#include "engine/render/shape_baker.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/math/scalar.h"
#include "engine/render/model.h"
#include "engine/render/shape_surface.h"

namespace engine {
namespace {

/// A surface for each material slot.
using Slots = std::vector<Surface>;

Slots Split(const MeshData& mesh) {
    Slots slots;
    for (const SubMesh& subMesh : mesh.subMeshes) {
        Surface& surface = slots.emplace_back();
        const auto indices =
            std::span(mesh.indices).subspan(subMesh.firstIndex, subMesh.indexCount);
        // An empty submesh still takes up its slot, so that those after it keep their numbers. It
        // has to be passed over here because minmax needs at least one element.
        if (indices.empty()) {
            continue;
        }
        const auto [first, last] = std::ranges::minmax(indices);
        // Copies the whole range between the lowest and the highest index, then counts from its
        // start: indices 8, 9 and 10 become 0, 1 and 2.
        surface.vertices.assign(mesh.vertices.begin() + first, mesh.vertices.begin() + last + 1);
        for (const std::uint32_t index : indices) {
            surface.indices.push_back(index - first);
        }
    }
    return slots;
}

Bounds BoundsOf(const Slots& slots) {
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const Surface& surface : slots) {
        for (const MeshVertex& vertex : surface.vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
    }
    // With no vertices at all, `min` is still above `max`, and the bounds are a point at the
    // origin.
    return min.x <= max.x ? Bounds::FromCorners(min, max) : Bounds{Vec3(0), Vec3(0)};
}

MeshData Join(const Slots& slots) {
    MeshData mesh{.bounds = BoundsOf(slots)};
    for (const Surface& surface : slots) {
        mesh.subMeshes.push_back({static_cast<std::uint32_t>(mesh.indices.size()),
                                  static_cast<std::uint32_t>(surface.indices.size())});
        for (const std::uint32_t index : surface.indices) {
            // Must come before the vertices are added: their count so far is the offset. After a
            // slot of 24 vertices, index 0 of the next becomes 24.
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()) + index);
        }
        mesh.vertices.insert(mesh.vertices.end(), surface.vertices.begin(), surface.vertices.end());
    }
    return mesh;
}

// The bounds span all slots, so that a fade runs over the whole shape. Where y goes from -1 to 1,
// a vertex at 0.5 gets three quarters of the way to `top`. A flat shape gets `bottom`. The colour
// multiplies what is there, so a group tints its inner shapes.
void Paint(Slots& slots, const Color& bottom, const Color& top) {
    const Bounds bounds = BoundsOf(slots);
    const float height = bounds.Size().y;
    for (Surface& surface : slots) {
        for (MeshVertex& vertex : surface.vertices) {
            const float fraction = height > 0 ? (vertex.position.y - bounds.Min().y) / height : 0;
            vertex.color = vertex.color * Lerp(bottom, top, fraction);
        }
    }
}

void Append(Surface& target, const Surface& source, const Mat4& matrix) {
    // The limit is for one slot's surface, not the whole mesh, and is checked before anything is
    // added.
    if (target.vertices.size() + source.vertices.size() > MaxBakedVertices) {
        throw std::length_error("more than " + std::to_string(MaxBakedVertices) + " vertices");
    }
    const auto base = static_cast<std::uint32_t>(target.vertices.size());
    // The inverse transpose keeps normals upright on their faces under an uneven scale, but
    // changes their length, so they are normalized below. Its determinant has the sign of the
    // matrix's own.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const MeshVertex& vertex : source.vertices) {
        target.vertices.push_back({Vec3(matrix * Vec4(vertex.position, 1)),
                                   Normalized(normalMatrix * vertex.normal), vertex.color});
    }
    // A reflection would turn the triangles inside out.
    const bool reflected = glm::determinant(normalMatrix) < 0;
    for (std::size_t i = 0; i < source.indices.size(); i += 3) {
        target.indices.push_back(base + source.indices[i]);
        target.indices.push_back(base + source.indices[i + (reflected ? 2 : 1)]);
        target.indices.push_back(base + source.indices[i + (reflected ? 1 : 2)]);
    }
}

/// Where each copy of the shape stands in its parent.
std::vector<Mat4> PlacementsOf(const Shape& shape) {
    const Mat4 identity(1);
    Mat4 turned = glm::translate(identity, shape.position) * glm::mat4_cast(shape.rotation) *
                  glm::scale(identity, shape.scale);
    std::vector<Mat4> placements;
    for (int copy = 0; copy < shape.repeat.count; ++copy) {
        // The offset is applied after the turn, so it is not turned itself. With position (2, 0,
        // 0), offset (0, 1, 0) and a quarter turn about y, copy 2 has made half a turn and stands
        // at (-2, 2, 0).
        const Mat4 placed =
            glm::translate(identity, shape.repeat.offset * static_cast<float>(copy)) * turned;
        placements.push_back(placed);
        if (shape.mirror) {
            // Multiplied from the left, so that the reflection is in the parent's plane and not
            // the shape's own; three copies become six placements.
            placements.push_back(glm::scale(identity, {-1, 1, 1}) * placed);
        }
        turned = glm::mat4_cast(shape.repeat.turn) * turned;
    }
    return placements;
}

void AddShape(Slots& target, const Shape& shape) {
    Slots own = shape.model ? Split(shape.model->Mesh()) : Slots{BuildSurface(shape)};
    for (const Shape& inner : shape.shapes) {
        // Inner shapes go into `own`, not `target`, so that this shape's colour, placements and
        // slot apply to them too.
        AddShape(own, inner);
    }
    Paint(own, shape.color, shape.topColor.value_or(shape.color));

    const auto firstSlot = static_cast<std::size_t>(shape.slot);
    // Slot 2 with three surfaces needs five slots in the target. The std::max keeps slots that are
    // there already, and those skipped stay empty.
    target.resize(std::max(target.size(), firstSlot + own.size()));
    for (const Mat4& placement : PlacementsOf(shape)) {
        for (std::size_t slot = 0; slot < own.size(); ++slot) {
            Append(target[firstSlot + slot], own[slot], placement);
        }
    }
}

} // namespace

MeshData BakeShapes(std::span<const Shape> shapes) {
    Slots slots;
    for (const Shape& shape : shapes) {
        AddShape(slots, shape);
    }
    return Join(slots);
}

} // namespace engine
