/*
 * Moves a content rectangle along one axis under a view, by drag, wheel, scrollbar, coasting or
 * request, and asks the swap handlers for more items when an end comes into sight. Input places
 * the content; OnAfterFrame then coasts, reports the change, swaps at most one row and records the
 * state for the next comparison. Measuring needs a finished layout, so one is forced if none has
 * come since enabling. A swap shifts the content, and the start of the drag and the recorded state
 * are renewed with it so that nothing seems to jump.
 */
#include "gui/carousel/carousel_scroller.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/math/scalar.h"
#include "engine/ui/scrollbar.h"
#include "gui/gui_pool.h"
#include "utilities/scene_object_extensions.h"

namespace Pennick::Gui {

using engine::Rect;
using engine::Vec2;

namespace {

/// Squared lengths and speeds below this count as zero.
constexpr float NegligibleSquared = 1e-10f;
/// Lengths that differ by no more than this differ by rounding only.
constexpr float RoundingSlack = 0.01f;
// A distance of about 0.32 from the last reported position; slower moves add up until they pass
// it.
constexpr float SmallestReportedMoveSquared = 0.1f;
/// Units per second.
constexpr float SlowestCoasting = 1;
/// How quickly the velocity follows the finger's, per second.
constexpr float VelocityTrackingRate = 10;
/// The share of the finger's move that the content follows just past its end.
constexpr float RubberGive = 0.55f;

bool IsNegligible(const Vec2& vector) {
    return glm::dot(vector, vector) < NegligibleSquared;
}

float RubberDelta(float overStretching, float viewSize) {
    // The result approaches viewSize without reaching it. For 100 too far in a view of 550 the
    // stretch is 0.1, which gives (1 - 1 / 1.1) * 550 = 50.
    const float stretch = std::abs(overStretching) * RubberGive / viewSize;
    return std::copysign((1 - 1 / (stretch + 1)) * viewSize, overStretching);
}

Rect Moved(const Rect& rect, const Vec2& by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

// By value, since a swap's listeners may remove the handler while it runs.
std::optional<Vec2> Swap(CarouselScroller::SwapHandler handler, const Vec2& direction) {
    const std::optional<Vec2> size = handler ? handler() : std::nullopt;
    return size ? std::optional(*size * direction) : std::nullopt;
}

} // namespace

void ConditionalFloat::Describe(engine::TypeBuilder<ConditionalFloat>& type) {
    type.Field("Condition", &ConditionalFloat::Condition).Field("Value", &ConditionalFloat::Value);
}

void CarouselScroller::Describe(engine::TypeBuilder<CarouselScroller>& type) {
    type.RequiredField("content", &CarouselScroller::Content)
        .Field("movement", &CarouselScroller::Movement)
        .Field("elasticity", &CarouselScroller::Elasticity)
        // The share of its speed that the content keeps after a second: below 0 the speed is no
        // number, above 1 it would grow.
        .Field("inertia", &CarouselScroller::_inertia, engine::Between(0, 1))
        .Field("scrollSensitivity", &CarouselScroller::ScrollSensitivity)
        .Field("maintainTransform", &CarouselScroller::_maintainTransform)
        .Field("looped", &CarouselScroller::Looped)
        .Field("Locked", &CarouselScroller::Locked)
        .Field("valueChangedEvent", &CarouselScroller::ValueChangedEvent)
        .Field("viewRect", &CarouselScroller::_viewRect);
}

void CarouselScroller::Validate() {
    if (GetSceneObject().GetRectTransform() == nullptr) {
        throw std::invalid_argument("a scroller needs an object with a \"rect\"");
    }
}

engine::RectTransform& CarouselScroller::ViewRect() const {
    return _viewRect ? *_viewRect : *engine::Ref(GetSceneObject().GetRectTransform());
}

void CarouselScroller::OnCreated() {
    // `_maintainTransform` counts only for looped content, which is otherwise centred. Content
    // that does not loop is set up and put at its anchor in either case.
    if (!Content || (Looped && _maintainTransform)) {
        return;
    }
    if (Looped) {
        Content->SetPivot(Vec2(0.5f));
        Content->SetAnchor(Vec2(0.5f));
    } else {
        SetUpContent();
    }
    Content->SetAnchoredPosition(Vec2(0));
}

void CarouselScroller::OnEnabled() {
    ListenToScrollbar(true);
    // Rebuild ends this subscription at its first call, so each enabling waits for one layout.
    _rebuildRequest = engine::Layout::Updates().Subscribe([this] { Rebuild(); }).AddTo(*this);
}

void CarouselScroller::OnFirstFrame() {
    if (const auto* group = Content ? Content->GetComponent<engine::LayoutGroup>() : nullptr) {
        _contentPadding = group->GetPadding();
    }
}

void CarouselScroller::OnDisabled() {
    _rebuildRequest.Dispose();
    ListenToScrollbar(false);
    _hasRebuiltLayout = false;
}

void CarouselScroller::OnAfterFrame() {
    if (std::exchange(_firstTime, false) || !Content || Content->ChildCount() == 0) {
        return;
    }
    EnsureLayoutHasRebuilt();
    const float seconds = engine::Time::UnscaledDelta();
    Vec2 offset = CalculateOffset(Content->AnchoredPosition());
    if (!_dragging) {
        offset = Coast(offset, seconds);
    } else if (Inertia() && seconds > 0) {
        // The previous position is that of the last report. In a frame of 0.02 seconds the
        // velocity goes a fifth of the way to the finger's, so a single jerky frame does not
        // decide the speed after release.
        const Vec2 fingerVelocity = (Content->AnchoredPosition() - _prevPosition) / seconds;
        Velocity = engine::Lerp(Velocity, fingerVelocity, seconds * VelocityTrackingRate);
    }
    if (HasChangedSinceReport()) {
        // Listeners get the position before a swap shifts it. The state is recorded last, so that
        // the next frame does not take the shift for a move.
        UpdateScrollbars(offset);
        ValueChangedEvent(NormalizedPosition());
        SwapRow();
        UpdatePrevData();
    }
}

void CarouselScroller::OnDragPossible(const engine::PointerEvent&) {
    StopMovement();
}

void CarouselScroller::OnDragBegin(const engine::PointerEvent& event) {
    if (Locked || !Content) {
        return;
    }
    _pointerStartLocalCursor = engine::ScreenToLocal(ViewRect(), event.position);
    _contentStartPosition = Content->AnchoredPosition();
    _dragging = true;
}

void CarouselScroller::OnDrag(const engine::PointerEvent& event) {
    // This precedes the lock test, so even a drag that moves nothing drops a position saved with
    // the flag.
    if (_resetSavedPositionOnDrag) {
        _savedPosition.reset();
    }
    if (Locked || !Content) {
        return;
    }
    if (!_dragging) {
        // Unlocked under a moving finger: the start of an earlier drag would make the content jump.
        OnDragBegin(event);
    }
    _dragCursor = engine::ScreenToLocal(ViewRect(), event.position);
    Vec2 position = _contentStartPosition + (*_dragCursor - _pointerStartLocalCursor);
    const Vec2 offset = CalculateOffset(position);
    position += offset;
    if (Movement == MovementType::Elastic && offset[_axis] != 0) {
        // The content has just been put back at its end, and part of the overshoot is now
        // returned: a finger 100 too far in a view of 550 leaves it 50 past the end.
        position[_axis] -= RubberDelta(offset[_axis], ViewRect().Size()[_axis]);
    }
    SetContentAnchoredPosition(position);
}

void CarouselScroller::OnDragEnd(const engine::PointerEvent&) {
    _dragging = false;
    _dragCursor.reset();
}

void CarouselScroller::OnWheel(const engine::PointerEvent& event) {
    if (Locked || !Content) {
        return;
    }
    EnsureLayoutHasRebuilt();
    const float along = event.wheel[_axis];
    const float across = event.wheel[1 - _axis];
    // The stronger wheel direction counts, so a wheel that turns only one way scrolls along either
    // axis.
    const float step = (std::abs(across) > std::abs(along) ? across : along) * ScrollSensitivity;
    SetContentAnchoredPosition(ClampIfRequired(Content->AnchoredPosition() + Vec2(step, -step)));
}

CarouselScroller::Extents CarouselScroller::Measure() const {
    const engine::RectTransform& view = ViewRect();
    if (!Content) {
        return {view.GetRect(), {}};
    }
    const Rect box = Content->BoxIn(view);
    // Content shorter than the view is measured as if it filled it, grown about its pivot: 200 in
    // a view of 300 gains 50 on each side with a pivot of 0.5, and 100 on the far side with 0.
    // This keeps the bounds in CalculateOffset in order.
    const Vec2 excess = glm::max(view.Size() - box.Size(), 0.0f);
    const Vec2& pivot = Content->Pivot();
    return {view.GetRect(),
            Rect::FromCorners(box.Min() - excess * pivot, box.Max() + excess * (1.0f - pivot))};
}

Vec2 CarouselScroller::CalculateOffset(const Vec2& position) const {
    Vec2 offset(0);
    if (Movement != MovementType::Unrestricted) {
        const auto [view, content] = Measure();
        const Rect moved = Moved(content, position - Content->AnchoredPosition());
        // The smallest move that closes a gap at either end. In a view from 0 to 300, content from
        // 20 to 820 has the bounds -520 and -20, so the offset is -20; content from -100 to 700
        // has -400 and 100, so it is 0.
        offset[_axis] = engine::Clamp(0.0f, (view.Max() - moved.Max())[_axis],
                                      (view.Min() - moved.Min())[_axis]);
    }
    return offset;
}

Vec2 CarouselScroller::ClampIfRequired(const Vec2& position) const {
    return Movement == MovementType::Clamped ? position + CalculateOffset(position) : position;
}

void CarouselScroller::SetContentAnchoredPosition(const Vec2& position) {
    Vec2 corrected = Content->AnchoredPosition();
    corrected[_axis] = position[_axis];
    if (!IsNegligible(corrected - Content->AnchoredPosition())) {
        Content->SetAnchoredPosition(corrected);
    }
}

Vec2 CarouselScroller::Coast(const Vec2& offset, float seconds) {
    if (IsNegligible(offset) && IsNegligible(Velocity)) {
        return offset;
    }
    Vec2 position = Content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        float& speed = Velocity[axis];
        if (Movement == MovementType::Elastic && offset[axis] != 0) {
            position[axis] = engine::SmoothDamp(position[axis], position[axis] + offset[axis],
                                                speed, Elasticity, seconds);
        } else {
            // The power makes the decay independent of the frame rate: at a rate of 0.25, half a
            // second leaves half the speed, whether in one step or in many.
            speed *= Inertia() ? std::pow(DecelerationRate(), seconds) : 0;
            if (std::abs(speed) < SlowestCoasting) {
                speed = 0;
            }
            position[axis] += speed * seconds;
        }
    }
    if (IsNegligible(Velocity)) {
        return offset;
    }
    const Vec2 allowed = ClampIfRequired(position);
    SetContentAnchoredPosition(allowed);
    // For clamped content this is the part of the step that was cut off, by which UpdateScrollbars
    // shortens the bar.
    return Movement == MovementType::Clamped ? allowed - position : offset;
}

Vec2 CarouselScroller::NormalizedPosition() const {
    const auto [view, content] = Measure();
    const Vec2 passed = view.Min() - content.Min();
    const Vec2 hidden = content.Size() - view.Size();
    const auto along = [&](int axis) {
        // With nothing hidden the division would be by zero or nearly so, and the answer is one
        // end or the other.
        if (hidden[axis] <= RoundingSlack) {
            return passed[axis] > RoundingSlack ? 1.0f : 0.0f;
        }
        return passed[axis] / hidden[axis];
    };
    return {along(0), along(1)};
}

void CarouselScroller::SetNormalizedPosition(const Vec2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void CarouselScroller::SetNormalizedPosition(float value, int axis) {
    EnsureLayoutHasRebuilt();
    const auto [view, content] = Measure();
    // For content of 800 in a view of 300, the value 0.25 puts the content's lower edge 125 before
    // the view's, which NormalizedPosition reads back as 125 / 500.
    const Vec2 targetMin = view.Min() - value * (content.Size() - view.Size());
    const float way = (targetMin - content.Min())[axis];
    if (std::abs(way) > RoundingSlack) {
        engine::Vec3 position = Content->LocalPosition();
        position[axis] += way;
        Content->SetLocalPosition(position);
        Velocity[axis] = 0;
    }
}

bool CarouselScroller::HasChangedSinceReport() const {
    const auto [view, content] = Measure();
    const Vec2 move = Content->AnchoredPosition() - _prevPosition;
    return view != _prevExtents.view ||
           glm::distance(content.Size(), _prevExtents.content.Size()) > RoundingSlack ||
           glm::dot(move, move) > SmallestReportedMoveSquared;
}

void CarouselScroller::UpdatePrevData() {
    _prevPosition = Content ? Content->AnchoredPosition() : Vec2(0);
    _prevExtents = Measure();
}

void CarouselScroller::SetAxisScrollbar(engine::Ref<engine::Scrollbar> scrollbar) {
    // The new bar is listened to only if listening was on, so one set while disabled waits for
    // OnEnabled.
    const bool listened = _listensToScrollbar;
    ListenToScrollbar(false);
    _scrollbar = scrollbar;
    ListenToScrollbar(listened);
}

void CarouselScroller::ListenToScrollbar(bool listen) {
    _listensToScrollbar = listen;
    if (!_scrollbar) {
        return;
    }
    if (listen) {
        _scrollbar->OnValueChanged.Add(this, &CarouselScroller::OnScrollbarMoved);
    } else {
        _scrollbar->OnValueChanged.Remove(this, &CarouselScroller::OnScrollbarMoved);
    }
}

void CarouselScroller::UpdateScrollbars(const Vec2& offset) {
    if (!_scrollbar) {
        return;
    }
    const auto [view, content] = Measure();
    // Overstretching shortens the bar: a view of 300 over content of 600 gives 0.5, but with an
    // offset of 60 it gives 240 / 600 = 0.4.
    const float visible = view.Size()[_axis] - std::abs(offset[_axis]);
    const float length = content.Size()[_axis];
    _scrollbar->SetSize(length > 0 ? engine::Clamp01(visible / length) : 1);
    _writingScrollbar = true;
    _scrollbar->SetValue(NormalizedPosition()[_axis]);
    _writingScrollbar = false;
}

void CarouselScroller::OnScrollbarMoved(float value) {
    // The echo of its own report would snap a short, overstretched content back.
    if (!_writingScrollbar) {
        SetNormalizedPosition(value, _axis);
    }
}

void CarouselScroller::EnsureLayoutHasRebuilt() const {
    // Rebuild sets the flag at the first layout after enabling; until then the sizes may be out of
    // date.
    if (!_hasRebuiltLayout) {
        engine::Layout::UpdateNow();
    }
}

void CarouselScroller::Rebuild() {
    _rebuildRequest.Dispose();
    UpdateScrollbars(Vec2(0));
    UpdatePrevData();
    _hasRebuiltLayout = true;
}

void CarouselScroller::SetSwapHandlers(SwapHandler forward, SwapHandler backward) {
    _swapForwardHandler = std::move(forward);
    _swapBackwardHandler = std::move(backward);
}

std::optional<Vec2> CarouselScroller::SwapForward(const Vec2& direction) const {
    return Swap(_swapForwardHandler, direction);
}

std::optional<Vec2> CarouselScroller::SwapBackward(const Vec2& direction) const {
    return Swap(_swapBackwardHandler, direction);
}

Rect CarouselScroller::ViewFromAnchor() const {
    const Vec2& size = ViewRect().Size();
    // The origin is the content's anchor, as it is for AnchoredPosition. A width of 300 runs from
    // 0 to 300 with the anchor at 0, and from -150 to 150 with it at 0.5.
    return Rect::FromCorners(-size * Content->AnchorMin(), size * (1.0f - Content->AnchorMax()));
}

std::optional<Vec2> CarouselScroller::SwapRow() {
    if (Content->Size()[_axis] <= ViewRect().Size()[_axis]) {
        return std::nullopt;
    }
    const Rect content = Moved(Content->GetRect(), Content->AnchoredPosition());
    const std::optional<Vec2> shift = TrySwap(ViewFromAnchor(), content);
    if (shift) {
        OnCarouselItemSwap(*shift);
    }
    return shift;
}

void CarouselScroller::SwapRowsUntilCovered() {
    // With less than a row to spare, a swap at one end uncovers the other, and so on for ever.
    const std::optional<Vec2> first = SwapRow();
    std::optional<Vec2> shift = first;
    // A shift of 110 followed by one of -110 gives a negative product and ends the loop. The
    // layout is rebuilt in between because SwapRow measures the content again.
    while (shift && glm::dot(*shift, *first) > 0) {
        engine::Layout::RebuildNow(*Content);
        shift = SwapRow();
    }
}

void CarouselScroller::OnCarouselItemSwap(const Vec2& contentDelta) {
    Content->SetAnchoredPosition(Content->AnchoredPosition() + contentDelta);
    // A running drag starts afresh from here; with its old start the next OnDrag would undo the
    // shift.
    _contentStartPosition = Content->AnchoredPosition();
    _pointerStartLocalCursor = _dragCursor.value_or(_pointerStartLocalCursor);
    UpdatePrevData();
}

void CarouselScroller::ScrollTo(engine::RectTransform& rect, std::function<void()> callback) {
    // On an inactive object nothing happens and the callback is not called. A new request stops
    // the one before it, whose callback then does not run either.
    if (GetSceneObject().IsActiveSelf()) {
        _scrollRoutine.Stop();
        _scrollRoutine = StartRoutine(ScrollAtEndOfFrame(rect, std::move(callback)));
    }
}

engine::Routine CarouselScroller::ScrollAtEndOfFrame(engine::Ref<engine::RectTransform> rect,
                                                     std::function<void()> callback) {
    co_await engine::EndOfFrame();
    if (rect) {
        ScrollContentToRect(*rect);
        SwapRowsUntilCovered();
        // Bringing one of the last items to the leading edge can leave a gap behind them, which
        // clamped content must not show.
        SetContentAnchoredPosition(ClampIfRequired(Content->AnchoredPosition()));
    }
    // Reset before the callback, which may call ScrollTo and would otherwise stop the routine it
    // is running in.
    _scrollRoutine = {};
    if (callback) {
        callback();
    }
}

void CarouselScroller::ScrollContentToRect(const engine::RectTransform& rect) {
    const Vec2 position = Content->AnchoredPosition();
    // Puts the item in the coordinates of ViewFromAnchor. With the content at -200, an item whose
    // left edge is at 320 within it lies at 120; if a horizontal view begins at 0, the content
    // then goes to -320.
    const Rect item = Moved(rect.GetRect(), position + Vec2(rect.LocalPosition()));
    SetContentAnchoredPosition(position + WayToLeadingEdge(ViewFromAnchor(), item));
}

void CarouselScroller::SavePosition(bool resetSavedPositionOnDrag) {
    _savedPosition = Content->AnchoredPosition();
    _resetSavedPositionOnDrag = resetSavedPositionOnDrag;
}

void CarouselScroller::RestorePosition(bool clearAfter) {
    // A drag may have dropped the saved position, and the content then stays where it is.
    if (_savedPosition) {
        Content->SetAnchoredPosition(*_savedPosition);
    }
    if (clearAfter) {
        _savedPosition.reset();
    }
}

void CarouselScroller::Clear() {
    using GuiPool::PoolComponent;
    if (Content) {
        // Pooled children are unspawned before RemoveAllChildren deals with whatever is left.
        SceneObjectExtensions::GetChildren<PoolComponent>(
            *Content, [](PoolComponent&) { return true; }, &PoolComponent::Unspawn);
        SceneObjectExtensions::RemoveAllChildren(Content.Get());
    }
}

} // namespace Pennick::Gui
