/*
 * Reduces rectangle transforms to plain axis-aligned rectangles in the world's x and y, ignoring
 * z, and compares or returns those.
 */
#include "framework/extensions/rect_transform_extension.h"

namespace Tarnwick::Common::Extensions::RectTransformExtension {
namespace {

engine::Rect RectAt(const engine::Vec3& corner, const engine::Vec2& size) {
    return {corner.x, corner.y, size.x, size.y};
}

engine::Rect OverlapRect(const engine::RectTransform& rt) {
    return RectAt(rt.WorldCorners().front(), rt.Size());
}

} // namespace

bool CheckOverlap(const engine::RectTransform& source, const engine::RectTransform& target) {
    return OverlapRect(source).Overlaps(OverlapRect(target));
}

bool CheckCenterOverlap(const engine::RectTransform& source, const engine::RectTransform& target) {
    return RectAt(source.Position(), engine::Vec2(1)).Overlaps(OverlapRect(target));
}

engine::Rect GetWorldRect(const engine::RectTransform& rt, const engine::Vec2& scale) {
    const auto corners = rt.WorldCorners();
    // Corners 0 and 2 are opposite, so their difference is the world size. With corners (1, 2) and
    // (5, 4) and a scale of (2, 1) the result starts at (1, 2) and measures 8 by 2.
    return RectAt(corners[0], engine::Vec2(corners[2] - corners[0]) * scale);
}

} // namespace Tarnwick::Common::Extensions::RectTransformExtension
