/*
 * Turns an angle into a direction, and a direction with a rectangle into a map whose result can
 * serve as a blending parameter, and blends colours and vertices.
 */
#include "utilities/ui_gradient_utils.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace UIGradientUtils {

using engine::Color;
using engine::GraphicVertex;
using engine::LerpUnclamped;
using engine::Rect;
using engine::Vec2;

Vec2 RotationDir(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

Vec2 CompensateAspectRatio(const Rect& rect, const Vec2& dir) {
    // On a rectangle 200 wide and 100 high, (0.71, 0.71) becomes (0.35, 0.71) and then, at unit
    // length again, (0.45, 0.89).
    return engine::Normalized(Vec2(dir.x * rect.height / rect.width, dir.y));
}

Matrix2x3 LocalPositionMatrix(const Rect& rect, const Vec2& dir) {
    const float cos = dir.x;
    const float sin = dir.y;
    // The rectangle's centre in units of its size. The offsets below cancel it out, which sends
    // the centre to (0.5, 0.5).
    const Vec2 center = rect.Min() / rect.Size() + 0.5f;
    return {.m00 = cos / rect.width,
            .m01 = sin / rect.height,
            .m02 = 0.5f - cos * center.x + sin * center.y,
            .m10 = sin / rect.width,
            .m11 = cos / rect.height,
            .m12 = 0.5f - sin * center.x - cos * center.y};
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : (value - a) / (b - a);
}

Color Bilerp(const Color& a1, const Color& a2, const Color& b1, const Color& b2, const Vec2& t) {
    return LerpUnclamped(LerpUnclamped(a1, a2, t.x), LerpUnclamped(b1, b2, t.x), t.y);
}

GraphicVertex Lerp(const GraphicVertex& a, const GraphicVertex& b, float t) {
    // A page number cannot be blended, so the one of `a` is kept.
    return {LerpUnclamped(a.position, b.position, t), LerpUnclamped(a.color, b.color, t),
            LerpUnclamped(a.uv, b.uv, t), a.page};
}

} // namespace UIGradientUtils
