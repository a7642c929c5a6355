#pragma once

#include <functional>
#include <optional>

#include "engine/reactive/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer.h"

namespace engine {
class Scrollbar;
} // namespace engine

namespace Pennick::Gui {

/// A number that can be switched off.
struct ConditionalFloat {
    static void Describe(engine::TypeBuilder<ConditionalFloat>& type);

    bool Condition = false;
    float Value = 0;
};

/// The scroll view under a Carousel. It moves its content along one axis by finger or wheel, lets
/// it coast and spring back, and asks for a row of views to be swapped whenever the view runs past
/// the first or the last. Lengths are canvas units, and all motion is in real time.
class CarouselScroller : public engine::Behaviour,
                         public engine::DragHandler,
                         public engine::WheelHandler {
    ENGINE_TYPE(CarouselScroller, engine::Behaviour)

public:
    enum class MovementType {
        Unrestricted = 0,
        /// May be dragged past its ends, and springs back.
        Elastic = 1,
        /// Never passes its ends, so it swaps only within the content's padding.
        Clamped = 2,
    };

    /// Carries the normalised position.
    using ScrollRectEvent = engine::Event<engine::Vec2>;
    /// Gives the size of the swapped row with its spacing, or nothing if there was no swap.
    using SwapHandler = std::function<std::optional<engine::Vec2>()>;

    static void Describe(engine::TypeBuilder<CarouselScroller>& type);
    void Validate() override;

    /// The moving child of the view. It needs a layout group by the first frame.
    engine::Ref<engine::RectTransform> Content;
    MovementType Movement = MovementType::Elastic;
    /// About how many seconds the spring-back takes.
    float Elasticity = 0.1f;
    /// Units for each notch of the wheel.
    float ScrollSensitivity = 1;
    /// Whether the carousel's data wraps around.
    bool Looped = false;
    /// Ignores drags and the wheel; the content still coasts and springs back.
    bool Locked = false;
    /// Units per second.
    engine::Vec2 Velocity{0};
    /// Raised after each frame in which the content has noticeably moved, or a size has changed.
    ScrollRectEvent ValueChangedEvent;

    /// The visible area: the scroller's own rectangle, unless another is set.
    engine::RectTransform& ViewRect() const;
    /// 0 for x and 1 for y.
    int Axis() const { return _axis; }

    bool Inertia() const { return _inertia.Condition; }
    void SetInertia(bool inertia) { _inertia.Condition = inertia; }
    /// The share of the velocity that is left after a second of coasting.
    float DecelerationRate() const { return _inertia.Value; }
    void SetDecelerationRate(float rate) { _inertia.Value = rate; }

    /// Of the view within the live content: 0 at the left or the bottom, 1 at the other end.
    engine::Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetNormalizedPosition(const engine::Vec2& position);
    void SetNormalizedPosition(float value, int axis);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    /// Forward is to the right, or down. Either may be empty.
    void SetSwapHandlers(SwapHandler forward, SwapHandler backward);
    /// Shifts the content so that a swap does not show, and a drag goes on from there.
    void OnCarouselItemSwap(const engine::Vec2& contentDelta);

    /// At the end of the frame, puts a child of the content at the view's left or top edge, and
    /// then calls `callback`, which may be empty. A later request replaces this one. Does nothing
    /// while the scroller's object is switched off.
    void ScrollTo(engine::RectTransform& rect, std::function<void()> callback = {});
    void StopMovement() { Velocity = engine::Vec2(0); }

    void SavePosition(bool resetSavedPositionOnDrag);
    /// Does nothing unless a position is saved.
    void RestorePosition(bool clearAfter);

    /// Removes the content's children: the pooled ones to their pools, the others for good.
    void Clear();

protected:
    explicit CarouselScroller(int axis) : _axis(axis) {}

    /// Gives the content of a list that does not loop its pivot and anchors.
    virtual void SetUpContent() = 0;
    /// Calls the swap handler that is due, if one is, and gives the shift that hides its swap.
    /// `view` and `content` are measured from the content's anchor.
    virtual std::optional<engine::Vec2> TrySwap(const engine::Rect& view,
                                                const engine::Rect& content) = 0;
    /// The move that puts the leading edge of `item` on that of `view`, measured as above.
    virtual engine::Vec2 WayToLeadingEdge(const engine::Rect& view,
                                          const engine::Rect& item) const = 0;

    /// Call a swap handler, and give the shift of its size in `direction`.
    std::optional<engine::Vec2> SwapForward(const engine::Vec2& direction) const;
    std::optional<engine::Vec2> SwapBackward(const engine::Vec2& direction) const;
    const engine::Padding& ContentPadding() const { return _contentPadding; }

    const engine::Ref<engine::Scrollbar>& AxisScrollbar() const { return _scrollbar; }
    void SetAxisScrollbar(engine::Ref<engine::Scrollbar> scrollbar);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDisabled() override;

private:
    /// Both in the view's local space.
    struct Extents {
        engine::Rect view;
        /// Where the content is smaller than the view, it counts as filling it.
        engine::Rect content;
    };

    void OnDragPossible(const engine::PointerEvent& event) override;
    void OnDragBegin(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnDragEnd(const engine::PointerEvent& event) override;
    void OnWheel(const engine::PointerEvent& event) override;

    Extents Measure() const;
    /// What would bring the content back within the view, were it at `position`.
    engine::Vec2 CalculateOffset(const engine::Vec2& position) const;
    engine::Vec2 ClampIfRequired(const engine::Vec2& position) const;
    /// Moves along the axis only.
    void SetContentAnchoredPosition(const engine::Vec2& position);
    /// Gives the offset to report: for a clamped content, the part of its move that was refused.
    engine::Vec2 Coast(const engine::Vec2& offset, float seconds);

    bool HasChangedSinceReport() const;
    void UpdatePrevData();
    void UpdateScrollbars(const engine::Vec2& offset);
    void OnScrollbarMoved(float value);
    void ListenToScrollbar(bool listen);

    void EnsureLayoutHasRebuilt() const;
    void Rebuild();

    engine::Rect ViewFromAnchor() const;
    /// Swaps one row if that is due, and gives the shift.
    std::optional<engine::Vec2> SwapRow();
    void SwapRowsUntilCovered();
    engine::Routine ScrollAtEndOfFrame(engine::Ref<engine::RectTransform> rect,
                                       std::function<void()> callback);
    void ScrollContentToRect(const engine::RectTransform& rect);

    int _axis;
    engine::Ref<engine::RectTransform> _viewRect;
    engine::Ref<engine::Scrollbar> _scrollbar;
    ConditionalFloat _inertia{true, 0.135f};
    /// Keeps the authored pivot and anchors of a looped content, which is otherwise centred.
    bool _maintainTransform = false;
    engine::Padding _contentPadding;

    bool _dragging = false;
    /// The finger in the view's space, and the content, when the drag began or last swapped.
    engine::Vec2 _pointerStartLocalCursor{0};
    engine::Vec2 _contentStartPosition{0};
    std::optional<engine::Vec2> _dragCursor;

    std::optional<engine::Vec2> _savedPosition;
    bool _resetSavedPositionOnDrag = false;

    /// As last reported.
    engine::Vec2 _prevPosition{0};
    Extents _prevExtents;

    SwapHandler _swapForwardHandler;
    SwapHandler _swapBackwardHandler;
    engine::RoutineHandle _scrollRoutine;
    engine::Subscription _rebuildRequest;
    bool _hasRebuiltLayout = false;
    bool _listensToScrollbar = false;
    bool _writingScrollbar = false;
    bool _firstTime = true;
};
ENGINE_ENUM(CarouselScroller::MovementType, Unrestricted, Elastic, Clamped)

} // namespace Pennick::Gui
