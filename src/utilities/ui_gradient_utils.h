#pragma once

#include <array>

#include "engine/ui/graphic_mesh.h"

/// The maths of a UIGradient.
namespace UIGradientUtils {

struct Matrix2x3 {
    float m00 = 0, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 0, m12 = 0;

    /// `m01` is subtracted: it holds the sine of a rotation as it is.
    engine::Vec2 operator*(const engine::Vec2& point) const {
        return {m00 * point.x - m01 * point.y + m02, m10 * point.x + m11 * point.y + m12};
    }
};

/// The corners of the unit square, clockwise from the top left.
inline constexpr std::array<engine::Vec2, 4> VerticePositions{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

/// The cosine and the sine.
engine::Vec2 RotationDir(float degrees);
engine::Vec2 CompensateAspectRatio(const engine::Rect& rect, const engine::Vec2& dir);
/// Maps a point of `rect`, which must have an area, into the gradient's frame: y is the
/// gradient's parameter, 0.5 at the centre.
Matrix2x3 LocalPositionMatrix(const engine::Rect& rect, const engine::Vec2& dir);

/// None of these three is clamped. This one gives 0 when `a` equals `b`.
float InverseLerp(float a, float b, float value);
engine::Color Bilerp(const engine::Color& a1, const engine::Color& a2, const engine::Color& b1,
                     const engine::Color& b2, const engine::Vec2& t);
engine::GraphicVertex Lerp(const engine::GraphicVertex& a, const engine::GraphicVertex& b, float t);

} // namespace UIGradientUtils
