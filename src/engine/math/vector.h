#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// World space is left-handed: x right, y up, z forward; a positive turn about y turns right.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 WorldRight{1, 0, 0};
inline constexpr Vec3 WorldUp{0, 1, 0};
inline constexpr Vec3 WorldForward{0, 0, 1};

/// The vector scaled to length 1, or zero where it is too short to have a direction.
template <glm::length_t Size>
glm::vec<Size, float> Normalized(const glm::vec<Size, float>& vector) {
    constexpr float ShortestLength = 1e-5f;
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : glm::vec<Size, float>(0);
}

/// The vector shortened to `maxLength` if it is longer.
template <glm::length_t Size>
glm::vec<Size, float> ClampLength(const glm::vec<Size, float>& vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector / length * maxLength : vector;
}

/// The rotation by `degrees` about z, then x, then y.
Quat FromEuler(const Vec3& degrees);

/// The angles that FromEuler turns back into `rotation`, each in [0, 360).
Vec3 ToEuler(const Quat& rotation);

/// The rotation that turns +z towards `forward`; none for a zero direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = WorldUp);

/// Turns along the shorter arc; `fraction` is limited to [0, 1].
Quat Slerp(const Quat& from, const Quat& to, float fraction);

} // namespace engine
