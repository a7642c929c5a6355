/*
 * Gives assets a name for each of the trigger's events, so that a handler can be wired without
 * code.
 */
#include "engine/ui/event_trigger.h"

#include "engine/assets/fields.h"

namespace engine {

// A name listed here is what an asset writes, so renaming one breaks the assets that use it.
void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
    type.Field("pressed", &EventTrigger::Pressed)
        .Field("released", &EventTrigger::Released)
        .Field("clicked", &EventTrigger::Clicked)
        .Field("entered", &EventTrigger::Entered)
        .Field("exited", &EventTrigger::Exited)
        .Field("dragPossible", &EventTrigger::DragPossible)
        .Field("dragBegan", &EventTrigger::DragBegan)
        .Field("dragged", &EventTrigger::Dragged)
        .Field("dragEnded", &EventTrigger::DragEnded)
        .Field("wheelTurned", &EventTrigger::WheelTurned);
}

} // namespace engine
