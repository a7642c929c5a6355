#pragma once

#include <stdexcept>
#include <vector>

#include "ecs/enumerable_extension.h"
#include "engine/core/enums.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "framework/int2.h"

// Operations on numbers, enumerations, vectors and two-dimensional arrays.
namespace Tarnwick::Common::Extensions {

namespace IntExtension {

/// From 0 to `max`, both included.
inline int RandomInRange(int max) {
    return max < 0 ? 0 : engine::Random().Range(-1, max) + 1;
}

void Every(int count, auto action) {
    for (int i = 0; i < count; ++i) {
        action(i);
    }
}

} // namespace IntExtension

namespace BoolExtension {

inline bool RandomBool(float probability) {
    return engine::Random().Value() <= engine::Clamp01(probability);
}

} // namespace BoolExtension

namespace EnumExtension {

template <engine::NamedEnum T>
int EntriesCount() {
    return static_cast<int>(engine::EnumValues<T>().size());
}

template <engine::NamedEnum T>
T RandomFrom() {
    return Quellum::Extensions::IEnumerableExtension::GetRandomElement(engine::EnumValues<T>());
}

/// Throws std::out_of_range when no other value is left.
template <engine::NamedEnum T>
T RandomFromWithExclude(T excludeValue) {
    std::vector<T> others(engine::EnumValues<T>().begin(), engine::EnumValues<T>().end());
    std::erase(others, excludeValue);
    return Quellum::Extensions::IEnumerableExtension::GetRandomElement(others);
}

} // namespace EnumExtension

namespace Vector2Extension {

/// From the vector's x to its y, both included.
inline float RandomInRange(const engine::Vec2& range) {
    return engine::Random().Range(range.x, range.y);
}

/// Whether no component differs by more than `sigma`.
inline bool ApproxEq(const engine::Vec2& a, const engine::Vec2& b, float sigma) {
    const engine::Vec2 gap = glm::abs(a - b);
    return gap.x <= sigma && gap.y <= sigma;
}

} // namespace Vector2Extension

namespace Vector3Extension {

inline bool ApproxEq(const engine::Vec3& a, const engine::Vec3& b, float sigma) {
    return Vector2Extension::ApproxEq(a, b, sigma) && glm::abs(a.z - b.z) <= sigma;
}

inline engine::Vec2 GetXZ(const engine::Vec3& v) {
    return {v.x, v.z};
}

inline engine::Vec3 GetX0Z(const engine::Vec3& v) {
    return {v.x, 0, v.z};
}

inline engine::Vec3 GetXY0(const engine::Vec3& v) {
    return {v.x, v.y, 0};
}

} // namespace Vector3Extension

/// A two-dimensional array is a list of equally long lists, indexed by x and then y.
namespace TwoDimensionalArrayExtension {

Int2 GetSize(const auto& array) {
    return Int2::SizeOf(array);
}

decltype(auto) Get(auto& array, Int2 coords) {
    return array.at(coords.x).at(coords.y);
}

/// Logs an error and throws std::out_of_range for an empty array.
auto GetRandomElement(const auto& array) {
    if (GetSize(array).GetAmount() == 0) {
        constexpr const char* Text = "Couldn't get random element. Source array is empty.";
        engine::Log::Error(Text);
        throw std::out_of_range(Text);
    }
    return Get(array, GetSize(array).GetRandom());
}

} // namespace TwoDimensionalArrayExtension
} // namespace Tarnwick::Common::Extensions
