#pragma once

#include "engine/ui/event_trigger.h"
#include "utilities/sibling_cache.h"

/// An event trigger with the accessors of a BaseSceneObject.
class TriggerSceneObject : public WithSiblings<engine::EventTrigger> {
    ENGINE_TYPE(TriggerSceneObject, WithSiblings)
};
