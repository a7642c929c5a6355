#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

// A component hears of pointers by implementing these interfaces, and only while it is active and
// enabled. An event goes to the nearest object, from the graphic that was hit upwards, that has a
// handler of its kind, and there to every such handler.
namespace engine {

class RectTransform;
class SceneObject;

/// A finger, or the mouse's left button or wheel; no other button gives events. In screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    /// How far it has come since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// For OnWheel, in notches; y is positive away from the user.
    Vec2 wheel{0};
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// When the finger lifts, wherever it is, and when another object begins to be dragged by it.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the finger lifted over the object it pressed and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Unlike the others, these reach the object that was hit and every object above it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// Also when the finger lifts, after the click.
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// A finger has come down, which may or may not go on to drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// The finger has moved too far for a tap.
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In each frame in which it moves, that of OnDragBegin included.
    virtual void OnDrag(const PointerEvent&) {}
    /// After OnPointerUp.
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

namespace Pointers {

/// Whether that touch of this frame is on a graphic that catches pointers; also in its last frame.
bool IsOverInterface(int finger);
/// The object of the topmost graphic that a pointer at this screen point would hit, or null.
SceneObject* HitTest(const Vec2& screenPoint);

} // namespace Pointers

/// For rectangles on a screen canvas, whose world positions are screen pixels.
Vec2 ScreenToLocal(const RectTransform& rect, const Vec2& screenPoint);
/// The middle of the rectangle in screen pixels.
Vec2 ScreenCenter(const RectTransform& rect);

} // namespace engine
