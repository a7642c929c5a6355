#include "gui/carousel/custom_horizontal_scroller.h"

#include <cmath>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas.h"

namespace Pennick::Gui {
namespace {

constexpr float ReferenceWidthPixels = 1920;
/// Dots per inch of a device that does not know its own.
constexpr float AssumedDensity = 160;
/// The share of the inertia that is left while the magnet pulls.
constexpr float MagnetInertiaShare = 0.125f;

float Sign(float value) {
    return value < 0 ? -1 : 1;
}

} // namespace

void CustomHorizontalScroller::Describe(engine::TypeBuilder<CustomHorizontalScroller>& type) {
    // Distances and times: none below 0.
    type.Field("clickThreshold", &ThisType::_clickThreshold, engine::AtLeast(0))
        .Field("clickTime", &ThisType::_clickTime, engine::AtLeast(0))
        .Field("smallScrollTime", &ThisType::_smallScrollTime, engine::AtLeast(0))
        .Field("sensitivity", &ThisType::_sensitivity)
        // A time constant of the speed's decay. Each frame takes off at most the whole speed, so
        // at 0 the value stops at once; below 0 it would never slow down.
        .Field("inertia", &ThisType::_inertia, engine::AtLeast(0))
        .Field("highVelocityThreshold", &ThisType::_highVelocityThreshold, engine::AtLeast(0))
        .Field("dragForce", &ThisType::_dragForce, engine::AtLeast(0))
        .Field("useMagnet", &ThisType::_useMagnet)
        .Field("magnetPower", &ThisType::_magnetPower, engine::AtLeast(0))
        .Field("decelerationRate", &ThisType::_decelerationRate, engine::AtLeast(0))
        // A place on the circle of values; from further out the magnet would pull for ever.
        .Field("magnetPosition", &ThisType::_magnetPosition, engine::Between(0, 1))
        .Field("NormalizedValue", &ThisType::NormalizedValue);
}

bool CustomHorizontalScroller::HighVelocity() const {
    return !_dragging && std::abs(_velocity) >= _highVelocityThreshold;
}

void CustomHorizontalScroller::SetMagnetPosition(float position) {
    _magnetPosition = engine::Clamp01(position);
    _useMagnet = true;
}

float CustomHorizontalScroller::CalculateMagneticOffset() const {
    return _useMagnet ? engine::Clamp(WayToMagnet(), -_magnetPower, _magnetPower) : 0;
}

void CustomHorizontalScroller::OnPointerDown(const engine::PointerEvent& event) {
    _startClickTime = engine::Time::Now();
    _startClickPos = event.position;
    _useMagnet = false;
    _dragging = true;
    _dragDelta = 0;
}

void CustomHorizontalScroller::OnDrag(const engine::PointerEvent& event) {
    const engine::Vec2& delta = event.delta;
    _dragDelta = delta.x > delta.y ? glm::sign(delta.x) * glm::length(delta) : delta.x;
}

void CustomHorizontalScroller::OnPointerUp(const engine::PointerEvent& event) {
    _dragging = false;
    const engine::Vec2 travel = (event.position - _startClickPos) / InterfaceScale();
    if (SecondsPressed() <= _clickTime && glm::dot(travel, travel) <= _clickThreshold) {
        Click(engine::Vec3(event.position, 0));
    }
}

void CustomHorizontalScroller::OnDragEnd(const engine::PointerEvent&) {
    _dragDelta = 0;
    _velocity *= _dragForce;
    if (std::abs(_velocity) < _highVelocityThreshold && SecondsPressed() < _smallScrollTime) {
        ScrollToNext(Sign(_velocity));
        _useMagnet = true;
    }
    _dragging = false;
}

void CustomHorizontalScroller::OnAfterFrame() {
    const float seconds = engine::Time::Delta();
    if (_dragging) {
        FollowFinger(seconds);
    } else if (seconds > 0) {
        // The pull is added per frame, so it would pile up while the game is paused.
        Coast(seconds);
    }
}

void CustomHorizontalScroller::FollowFinger(float seconds) {
    const float density =
        engine::Screen::Density() > 0 ? engine::Screen::Density() : AssumedDensity;
    _velocity = -_dragDelta * ReferenceWidthPixels / (density * engine::Screen::Size().x);
    NormalizedValue = engine::Repeat(NormalizedValue + seconds * _velocity * _sensitivity, 1);
    _dragDelta = 0;
}

void CustomHorizontalScroller::Coast(float seconds) {
    const bool pulled = _useMagnet && !HighVelocity();
    const float pull = pulled ? WayToMagnet() * _decelerationRate : 0;
    const float timeConstant = pulled ? _inertia * MagnetInertiaShare : _inertia;
    // Limited, since a frame longer than the time constant would turn the velocity round.
    _velocity += pull - _velocity * engine::Clamp01(seconds / timeConstant);
    NormalizedValue = engine::Repeat(NormalizedValue + seconds * _velocity, 1);
}

float CustomHorizontalScroller::WayToMagnet() const {
    const float way = _magnetPosition - NormalizedValue;
    return std::abs(way) < 0.5f ? way : way - Sign(way);
}

double CustomHorizontalScroller::SecondsPressed() const {
    return engine::Time::Now() - _startClickTime;
}

float CustomHorizontalScroller::InterfaceScale() const {
    return engine::Canvas::ScaleAt(GetSceneObject());
}

} // namespace Pennick::Gui
