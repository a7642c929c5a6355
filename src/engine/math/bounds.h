#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A box along the axes.
struct Bounds {
    Vec3 center;
    /// Half the size.
    Vec3 extents;

    static Bounds FromCorners(const Vec3& min, const Vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    void Encapsulate(const Vec3& point) {
        *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
    }

    /// The smallest box along the axes around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        return {Vec3(matrix * Vec4(center, 1)), glm::abs(Vec3(matrix[0])) * extents.x +
                                                    glm::abs(Vec3(matrix[1])) * extents.y +
                                                    glm::abs(Vec3(matrix[2])) * extents.z};
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace engine
