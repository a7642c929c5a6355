#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {
class AssetNode;
}

namespace Tarnwick::Common {

/// A pair of integers. In an asset it is `[x, y]`.
struct Int2 {
    static const Int2 zero;
    static const Int2 right;
    static const Int2 up;
    static const Int2 one;

    /// Each component from 0 up to, but not including, this one's.
    Int2 GetRandom() const;
    constexpr Int2 Abs() const { return {x < 0 ? -x : x, y < 0 ? -y : y}; }
    constexpr int GetAmount() const { return x * y; }

    constexpr bool CheckIfInBounds(Int2 bounds) const {
        return x >= 0 && x < bounds.x && y >= 0 && y < bounds.y;
    }

    /// For a two-dimensional array: a list of equally long lists.
    template <class Array>
        requires requires(Array array) { std::size(array[0]); }
    bool CheckIfInBounds(const Array& array) const {
        return CheckIfInBounds(SizeOf(array));
    }

    static Int2 SizeOf(const auto& array) {
        const auto columns = static_cast<int>(std::size(array));
        return {columns, columns > 0 ? static_cast<int>(std::size(array[0])) : 0};
    }

    /// As rich text.
    std::string ToString() const;
    std::string ToStringRaw() const;

    constexpr bool operator==(const Int2&) const = default;
    constexpr Int2 operator-() const { return {-x, -y}; }
    constexpr Int2 operator+(Int2 other) const { return {x + other.x, y + other.y}; }
    constexpr Int2 operator-(Int2 other) const { return {x - other.x, y - other.y}; }
    constexpr Int2 operator*(Int2 other) const { return {x * other.x, y * other.y}; }
    constexpr Int2 operator*(int factor) const { return {x * factor, y * factor}; }
    engine::Vec2 operator*(const engine::Vec2& factors) const {
        return engine::Vec2(x, y) * factors;
    }

    /// A component that is divided by zero becomes 0.
    constexpr Int2 operator/(Int2 other) const {
        return {other.x != 0 ? x / other.x : 0, other.y != 0 ? y / other.y : 0};
    }

    operator engine::Vec2() const { return engine::Vec2(x, y); }
    operator engine::Vec3() const { return engine::Vec3(x, y, 0); }

    int x = 0;
    int y = 0;
};

inline constexpr Int2 Int2::zero{0, 0};
inline constexpr Int2 Int2::right{1, 0};
inline constexpr Int2 Int2::up{0, 1};
inline constexpr Int2 Int2::one{1, 1};

void ReadValue(const engine::AssetNode& node, Int2& value);

} // namespace Tarnwick::Common
