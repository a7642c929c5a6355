#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"

namespace Pennick::Gui {

/// Turns horizontal drags into a value on a circle, which coasts after the finger lifts and can be
/// drawn to a magnet. It moves nothing: its user reads the value every frame. A swipe of one
/// physical length counts the same on all screens of one pixel width. Runs on game time.
class CustomHorizontalScroller : public engine::Behaviour,
                                 public engine::PressHandler,
                                 public engine::DragHandler {
    ENGINE_TYPE(CustomHorizontalScroller, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<CustomHorizontalScroller>& type);

    /// In [0, 1); a drag to the left raises it.
    float NormalizedValue = 0;
    /// A tap, with its position in screen pixels.
    engine::Event<engine::Vec3> Click;
    /// A short, slow swipe, with the direction of the velocity: -1 or 1. It switches the magnet on.
    engine::Event<float> ScrollToNext;

    /// Turns of the circle per second.
    float Velocity() const { return _velocity; }
    /// Whether it coasts too fast for the magnet to pull.
    bool HighVelocity() const;

    /// Limits the position to [0, 1], and switches the magnet on until the next press.
    void SetMagnetPosition(float position);
    /// The shorter way to the magnet, limited to the magnet's power; 0 while the magnet is off.
    float CalculateMagneticOffset() const;

private:
    void OnDrag(const engine::PointerEvent& event) override;
    void OnDragEnd(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnAfterFrame() override;

    void FollowFinger(float seconds);
    void Coast(float seconds);
    float WayToMagnet() const;
    double SecondsPressed() const;
    /// How many screen pixels a unit of the canvas that draws the scroller takes.
    float InterfaceScale() const;

    /// The farthest that a tap travels, in squared pixels of the interface's reference resolution:
    /// the same share of the screen on every screen, as the element is drawn.
    float _clickThreshold = 400;
    /// The longest tap and the longest short swipe, in seconds.
    float _clickTime = 0.25f;
    float _smallScrollTime = 0.5f;
    float _sensitivity = 1;
    /// The time constant of the velocity's decay, in seconds.
    float _inertia = 0.5f;
    float _highVelocityThreshold = 0.5f;
    /// Multiplies the velocity when a drag ends.
    float _dragForce = 1;
    bool _useMagnet = false;
    float _magnetPower = 0.1f;
    /// The weight of the magnet's pull.
    float _decelerationRate = 1;
    float _magnetPosition = 0;

    float _velocity = 0;
    double _startClickTime = 0;
    engine::Vec2 _startClickPos{0};
    /// Pixels dragged in this frame.
    float _dragDelta = 0;
    bool _dragging = false;
};

} // namespace Pennick::Gui
