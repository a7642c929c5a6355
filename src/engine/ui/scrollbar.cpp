/*
 * Keeps a handle's anchors in step with a value and a size, and turns finger positions back into
 * values. A press notes where the finger holds the handle, and OnDrag keeps that grip.
 */
#include "engine/ui/scrollbar.h"

#include "engine/assets/fields.h"
#include "engine/math/scalar.h"

namespace engine {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Field("handle", &Scrollbar::_handle)
        .Field("vertical", &Scrollbar::_vertical)
        // Shares of the whole.
        .Field("value", &Scrollbar::_value, Between(0, 1))
        .Field("size", &Scrollbar::SetSize, &Scrollbar::Size, Between(0, 1))
        .Field("onValueChanged", &Scrollbar::OnValueChanged);
}

void Scrollbar::SetValue(float value) {
    if (value != _value) {
        // Stored before the event, so a listener that sets the same value again ends there.
        _value = value;
        PlaceHandle();
        OnValueChanged(value);
    }
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // With size 0.2 and value 0.5 the handle spans 0.4 to 0.6. A press at 0.45 grips it at 0.05;
    // one at 0.9 misses, so the handle is centred there and the value becomes (0.9 - 0.1) / 0.8 =
    // 1.
    _grip = AlongTrack(event.position) - HandleStart();
    if (_grip < 0 || _grip > _size) {
        _grip = _size / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle that fills the track has no room to slide, and would make the divisor 0.
    if (AcceptsInput() && _size < 1) {
        SetValue(Clamp01((AlongTrack(event.position) - _grip) / (1 - _size)));
    }
}

void Scrollbar::OnEnabled() {
    PlaceHandle();
}

float Scrollbar::HandleStart() const {
    return Clamp01(_value) * (1 - _size);
}

float Scrollbar::AlongTrack(const Vec2& screenPoint) const {
    const auto* track = As<RectTransform>(_handle ? _handle->Parent() : &GetTransform());
    if (track == nullptr || track->Size()[Axis()] <= 0) {
        return 0;
    }
    const Vec2 fromCorner = ScreenToLocal(*track, screenPoint) - track->GetRect().Min();
    return fromCorner[Axis()] / track->Size()[Axis()];
}

void Scrollbar::PlaceHandle() {
    // An inactive scrollbar is left alone; OnEnabled catches up.
    if (!_handle || !GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    Vec2 min(0);
    Vec2 max(1);
    min[Axis()] = HandleStart();
    max[Axis()] = HandleStart() + _size;
    _handle->SetAnchorMin(min);
    _handle->SetAnchorMax(max);
}

} // namespace engine
