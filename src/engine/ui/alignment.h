#pragma once

#include "engine/core/enums.h"
#include "engine/math/vector.h"

namespace engine {

/// Where content sits in a rectangle that has room to spare.
enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The shares of the spare room that lie to the left of the content and above it.
inline Vec2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

} // namespace engine
