#pragma once

#include "engine/scene/rect_transform.h"

/// Where these test for an overlap, a rectangle starts at its bottom left corner in the world and
/// has its local size, and touching edges do not count.
namespace Tarnwick::Common::Extensions::RectTransformExtension {

bool CheckOverlap(const engine::RectTransform& source, const engine::RectTransform& target);
/// Tests a unit square at the source's world position.
bool CheckCenterOverlap(const engine::RectTransform& source, const engine::RectTransform& target);
/// From the bottom left corner in the world, with the world size multiplied by `scale`.
engine::Rect GetWorldRect(const engine::RectTransform& rt, const engine::Vec2& scale);

} // namespace Tarnwick::Common::Extensions::RectTransformExtension
