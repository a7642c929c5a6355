#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace engine {

/// A transform with a rectangle, placed by anchors within its parent's rectangle. Anchors and the
/// pivot are fractions from the bottom left; the local position is where the pivot is.
class RectTransform final : public Transform {
    ENGINE_TYPE(RectTransform, Transform)

public:
    static void Describe(TypeBuilder<RectTransform>& type);

    const Vec2& AnchorMin() const { return _anchorMin; }
    const Vec2& AnchorMax() const { return _anchorMax; }
    const Vec2& Pivot() const { return _pivot; }
    /// From the anchors' reference point to the pivot.
    const Vec2& AnchoredPosition() const { return _anchoredPosition; }
    /// How much larger the rectangle is than the span of its anchors.
    const Vec2& SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(const Vec2& anchor);
    void SetAnchorMax(const Vec2& anchor);
    /// Puts both anchors on one point.
    void SetAnchor(const Vec2& anchor);
    void SetPivot(const Vec2& pivot);
    void SetAnchoredPosition(const Vec2& position);
    void SetSizeDelta(const Vec2& size);

    /// From the lower anchor to the bottom left corner.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    /// From the upper anchor to the top right corner.
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsetMin(const Vec2& offset);
    void SetOffsetMax(const Vec2& offset);
    /// Fills the parent but for margins at the left, bottom, right and top.
    void Stretch(const Vec4& margins);

    const Vec2& Size() const { return _rect.size; }
    /// Gives the rectangle this size under its present anchors.
    void SetSize(const Vec2& size);
    /// In local space, where the pivot is the origin.
    Rect GetRect() const { return {_rect.min.x, _rect.min.y, _rect.size.x, _rect.size.y}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around those corners, in the local space of `other`.
    Rect BoxIn(const Transform& other) const;

    void SetLocalPosition(const Vec3& position) override;

private:
    friend class SceneObject;

    RectTransform() = default;

    void FollowParent() override;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void SetOffsets(const Vec2& min, const Vec2& max);

    static constexpr float DefaultSide = 100;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{DefaultSide};
    struct {
        Vec2 min{-DefaultSide / 2};
        Vec2 size{DefaultSide};
    } _rect;
};

} // namespace engine
