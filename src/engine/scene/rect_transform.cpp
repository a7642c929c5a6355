/*
 * Derives a rectangle and a local position from the anchors, pivot, anchored position and size
 * delta. The setters store their value and end in FollowParent, which lays out this rectangle and
 * goes on to the children if it changed. Offsets and margins are not stored but turned into
 * position and size delta. SetLocalPosition works backwards, from the position to the anchored
 * one.
 */
#include "engine/scene/rect_transform.h"

#include <limits>

#include "engine/assets/fields.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchor", &RectTransform::SetAnchor, SetOnly)
        .Field("anchorMin", &RectTransform::SetAnchorMin, &RectTransform::AnchorMin)
        .Field("anchorMax", &RectTransform::SetAnchorMax, &RectTransform::AnchorMax)
        .Field("pivot", &RectTransform::SetPivot, &RectTransform::Pivot)
        .Field("position", &RectTransform::SetAnchoredPosition, &RectTransform::AnchoredPosition)
        .Field("size", &RectTransform::SetSizeDelta, &RectTransform::SizeDelta)
        .Field("offsetMin", &RectTransform::SetOffsetMin, SetOnly)
        .Field("offsetMax", &RectTransform::SetOffsetMax, SetOnly)
        .Field("stretch", &RectTransform::Stretch, SetOnly);
}

void RectTransform::SetAnchorMin(const Vec2& anchor) {
    _anchorMin = anchor;
    FollowParent();
}

void RectTransform::SetAnchorMax(const Vec2& anchor) {
    _anchorMax = anchor;
    FollowParent();
}

void RectTransform::SetAnchor(const Vec2& anchor) {
    _anchorMin = _anchorMax = anchor;
    FollowParent();
}

void RectTransform::SetPivot(const Vec2& pivot) {
    _pivot = pivot;
    FollowParent();
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    _anchoredPosition = position;
    FollowParent();
}

void RectTransform::SetSizeDelta(const Vec2& size) {
    _sizeDelta = size;
    FollowParent();
}

void RectTransform::SetOffsetMin(const Vec2& offset) {
    SetOffsets(offset, OffsetMax());
}

void RectTransform::SetOffsetMax(const Vec2& offset) {
    SetOffsets(OffsetMin(), offset);
}

void RectTransform::Stretch(const Vec4& margins) {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    SetOffsets({margins[0], margins[1]}, {-margins[2], -margins[3]});
}

// Offsets of 10 and -10 with a pivot of 0.5 give a size delta of -20 and a position of 10 - 20 *
// 0.5 = 0.
void RectTransform::SetOffsets(const Vec2& min, const Vec2& max) {
    _sizeDelta = max - min;
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::SetSize(const Vec2& size) {
    // In a parent 800 wide with anchors at 0 and 1, a width of 300 is stored as -500, so the
    // rectangle still grows with its parent.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = _rect.min;
    const Vec2 max = min + _rect.size;
    return {LocalToWorld({min.x, min.y, 0}), LocalToWorld({min.x, max.y, 0}),
            LocalToWorld({max.x, max.y, 0}), LocalToWorld({max.x, min.y, 0})};
}

Rect RectTransform::BoxIn(const Transform& other) const {
    // Starts inside out, so that the first corner sets both ends.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 point = other.WorldToLocal(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

void RectTransform::SetLocalPosition(const Vec3& position) {
    // Keeps the anchored position in step, or the next FollowParent would put the old place back.
    _anchoredPosition = Vec2(position) - AnchorPoint();
    StoreLocalPosition(position);
}

void RectTransform::FollowParent() {
    StoreLocalPosition(Vec3(AnchorPoint() + _anchoredPosition, LocalPosition().z));
    const Vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Vec2 min = -size * _pivot;
    // Children depend on this rectangle in local space, not on where it stands, so a mere move
    // ends here.
    if (size == _rect.size && min == _rect.min) {
        return;
    }
    _rect = {min, size};
    for (Transform* child : Children()) {
        child->FollowParent();
    }
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = As<RectTransform>(Parent());
    return parent != nullptr ? parent->GetRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks a point between the anchors. In a parent from -400 to 400, anchors at 0 and
    // 0.5 with a pivot of 0.5 give -400 + 800 * 0.25 = -200.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

} // namespace engine
