#pragma once

#include "engine/math/bounds.h"

namespace engine {

/// A box, a sphere or a capsule, placed in the world: every point within `radius` of a core. The
/// core of a box is the box, of a sphere a point, of a capsule a line along one of its own axes.
struct Solid {
    Vec3 center;
    Quat rotation;
    /// Half the size of the core.
    Vec3 extents;
    float radius = 0;

    Bounds WorldBounds() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {center, glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y +
                            glm::abs(axes[2]) * extents.z + radius};
    }

    /// Tests the exact shapes. Touching counts.
    bool Overlaps(const Solid& other) const;
};

} // namespace engine
