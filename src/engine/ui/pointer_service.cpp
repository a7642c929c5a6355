/*
 * Follows each touch from its first frame to its last and turns what changed into handler calls.
 * Update first drops the touches that ended a frame ago, then gives each current one to Follow,
 * which hit-tests, updates the hover, presses or moves, and finally releases. The Pointer record
 * carries the hovered, pressed and dragged objects from frame to frame, as Refs because a handler
 * may destroy them. The wheel keeps no record and is sent straight to the nearest handler.
 */
#include "engine/ui/pointer_service.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas_service.h"

namespace engine {
namespace {

/// How far a finger may stray during a tap, as a share of the screen's width.
constexpr float TapSlack = 0.025f;

template <class Handler>
Handler* AsHandler(Component& component) {
    const bool listens = !component.IsDestroyed() && component.IsActiveAndEnabled();
    return listens ? As<Handler>(&component) : nullptr;
}

// Starts with the object itself. Null gives null, so a pointer that hit nothing needs no check by
// the caller.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            if (AsHandler<Handler>(object->ComponentAt(i))) {
                return object;
            }
        }
    }
    return nullptr;
}

template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*handle)(const PointerEvent&),
          const PointerEvent& event) {
    // The target, the count and each component's state are read anew every round, since a handler
    // may destroy the object or disable a component that is still to be called. A null target is
    // sent nothing.
    for (int i = 0; target && i < target->ComponentCount(); ++i) {
        Component& component = target->ComponentAt(i);
        if (Handler* handler = AsHandler<Handler>(component)) {
            Guarded(&component, [&] { (handler->*handle)(event); });
        }
    }
}

} // namespace

void PointerService::Update() {
    // An ended pointer stays until the next Update, so that IsOverInterface can still answer in
    // the touch's last frame.
    std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.hasEnded; });
    for (const Touch& touch : Input::Touches()) {
        Follow(touch);
    }
    if (const std::optional<WheelTurn> turn = Input::Wheel()) {
        Send(NearestWith<WheelHandler>(Pointers::HitTest(turn->position)), &WheelHandler::OnWheel,
             {.position = turn->position, .wheel = turn->delta});
    }
}

bool PointerService::IsOverInterface(int finger) const {
    return std::ranges::any_of(_pointers, [&](const Pointer& pointer) {
        return pointer.event.finger == finger && pointer.isOverInterface;
    });
}

void PointerService::Follow(const Touch& touch) {
    const auto known = std::ranges::find_if(_pointers, [&](const Pointer& pointer) {
        // Skipping ended records gives a finger number that is used again a fresh one, with no
        // press or drag left over.
        return pointer.event.finger == touch.finger && !pointer.hasEnded;
    });
    Pointer& pointer = known != _pointers.end() ? *known : _pointers.emplace_back();
    pointer.event.finger = touch.finger;
    pointer.event.position = touch.position;
    pointer.event.delta = touch.delta;
    if (touch.phase == TouchPhase::Began) {
        pointer.event.pressPosition = touch.position;
    }

    SceneObject* hit = Pointers::HitTest(touch.position);
    pointer.isOverInterface = hit != nullptr;
    // Has to come before Press, which looks for its handlers from the hit that is stored here; so
    // an object is entered before it is pressed.
    Hover(pointer, hit);
    if (touch.phase == TouchPhase::Began) {
        Press(pointer);
    } else if (touch.delta != Vec2(0)) {
        Move(pointer);
    }
    if (touch.IsOver()) {
        // Release comes before the hover is cleared because it needs the hit to decide on a click.
        // A touch that is over in any phase but Ended gets its OnPointerUp without a click.
        Release(pointer, touch.phase == TouchPhase::Ended);
        Hover(pointer, nullptr);
        pointer.hasEnded = true;
    }
}

void PointerService::Hover(Pointer& pointer, SceneObject* hit) {
    if (pointer.hit == hit) {
        return;
    }
    pointer.hit = hit;
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, {});
    for (SceneObject* object = hit; object != nullptr; object = object->Parent()) {
        pointer.hovered.emplace_back(object);
    }
    // Objects in both lists hear nothing. From a child A to its sibling B under a panel P, the
    // lists are A, P and B, P: A is left, B is entered and P notices no change.
    const auto tellThoseMissing = [&](const auto& objects, const auto& others, auto handle) {
        for (const Ref<SceneObject>& object : objects) {
            if (std::ranges::find(others, object) == others.end()) {
                Send(object, handle, pointer.event);
            }
        }
    };
    tellThoseMissing(before, pointer.hovered, &HoverHandler::OnPointerExit);
    tellThoseMissing(pointer.hovered, before, &HoverHandler::OnPointerEnter);
}

void PointerService::Press(Pointer& pointer) {
    // The two are sought apart and may differ, as with a button inside a scrolling list. Both then
    // stay fixed however far the finger moves.
    pointer.pressed = NearestWith<PressHandler>(pointer.hit.Get());
    pointer.dragged = NearestWith<DragHandler>(pointer.hit.Get());
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
    Send(pointer.dragged, &DragHandler::OnDragPossible, pointer.event);
}

void PointerService::Move(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    const float travel = glm::distance(event.position, event.pressPosition);
    // Measured straight from the press, not along the path: on a screen 1080 pixels wide a drag
    // begins at 27. Once begun it lasts until release, even if the finger returns.
    if (pointer.dragged && !pointer.isDragging && travel >= TapSlack * Screen::Size().x) {
        pointer.isDragging = true;
        Send(pointer.dragged, &DragHandler::OnDragBegin, event);
        if (pointer.pressed != pointer.dragged) {
            // Emptying the field as it is sent keeps Release from sending a second OnPointerUp, or
            // a click. An object that is both pressed and dragged keeps its press until the finger
            // lifts.
            Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
    }
    if (pointer.isDragging) {
        Send(pointer.dragged, &DragHandler::OnDrag, event);
    }
}

void PointerService::Release(Pointer& pointer, bool mayClick) {
    Send(pointer.pressed, &PressHandler::OnPointerUp, pointer.event);
    // The handler is sought again from what lies under the finger now, so sliding between two
    // children of one button still clicks it.
    if (pointer.isDragging) {
        Send(pointer.dragged, &DragHandler::OnDragEnd, pointer.event);
    } else if (mayClick && pointer.pressed == NearestWith<PressHandler>(pointer.hit.Get())) {
        Send(pointer.pressed, &PressHandler::OnPointerClick, pointer.event);
    }
}

bool Pointers::IsOverInterface(int finger) {
    return RunScoped<PointerService>().IsOverInterface(finger);
}

SceneObject* Pointers::HitTest(const Vec2& screenPoint) {
    return RunScoped<CanvasService>().HitTest(screenPoint);
}

Vec2 ScreenToLocal(const RectTransform& rect, const Vec2& screenPoint) {
    // The rectangle's own depth puts the point level with it.
    return rect.WorldToLocal(Vec3(screenPoint, rect.Position().z));
}

Vec2 ScreenCenter(const RectTransform& rect) {
    return rect.LocalToWorld(Vec3(rect.GetRect().Center(), 0));
}

} // namespace engine
