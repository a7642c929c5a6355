#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns every pointer event of its object into an Event that assets can wire. It handles them
/// all, wired or not, so none goes on to the objects above.
class EventTrigger : public Behaviour,
                     public PressHandler,
                     public HoverHandler,
                     public DragHandler,
                     public WheelHandler {
    ENGINE_TYPE(EventTrigger, Behaviour)

public:
    static void Describe(TypeBuilder<EventTrigger>& type);

    Event<const PointerEvent&> Pressed, Released, Clicked, Entered, Exited;
    Event<const PointerEvent&> DragPossible, DragBegan, Dragged, DragEnded, WheelTurned;

    void OnPointerDown(const PointerEvent& event) override { Pressed(event); }
    void OnPointerUp(const PointerEvent& event) override { Released(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked(event); }
    void OnPointerEnter(const PointerEvent& event) override { Entered(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited(event); }
    void OnDragPossible(const PointerEvent& event) override { DragPossible(event); }
    void OnDragBegin(const PointerEvent& event) override { DragBegan(event); }
    void OnDrag(const PointerEvent& event) override { Dragged(event); }
    void OnDragEnd(const PointerEvent& event) override { DragEnded(event); }
    void OnWheel(const PointerEvent& event) override { WheelTurned(event); }
};

} // namespace engine
