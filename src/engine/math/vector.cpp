/*
 * Converts between Euler degrees and quaternions, and builds and blends rotations.
 */
#include "engine/math/vector.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

Quat FromEuler(const Vec3& degrees) {
    // The product applies roll first, then pitch, then yaw; ToEuler must undo this same order.
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, WorldUp) * glm::angleAxis(radians.x, WorldRight) *
           glm::angleAxis(radians.z, WorldForward);
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr float PoleCosine = 1e-4f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The z column holds yaw scaled by this cosine. Near zero its x and z are mostly rounding
    // noise, hence the separate branch, which leaves roll at 0 and gives yaw the whole turn.
    const float cosPitch = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(std::atan2(-axes[2].y, cosPitch), 0, 0);
    if (cosPitch > PoleCosine) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    // Angles come back in [0, 360), so a pitch of -30 returns as 330.
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        // When up is parallel to forward, another axis replaces it, picked so that it is not
        // parallel as well.
        x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? WorldForward : WorldUp, z));
    }
    // Recomputing the y axis makes the three perpendicular, so up need only be approximate.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

} // namespace engine
