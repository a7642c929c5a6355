/*
 * Hands the utility components to the type registry in two batches; what a type exposes, such as
 * the start hooks of PennickLog and RoutineManager, is declared in its own Describe.
 */
#include "utilities/register_types.h"

#include "engine/core/type_registry.h"
#include "utilities/base_scene_object.h"
#include "utilities/event_manager.h"
#include "utilities/gentle_animation.h"
#include "utilities/pennick_log.h"
#include "utilities/routine_manager.h"
#include "utilities/set_dirty.h"
#include "utilities/trigger_scene_object.h"
#include "utilities/ui_gradient.h"
#include "utilities/water_bob.h"

namespace utilities {

void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Pennick::Utils;
    types.Add<PennickLog, RoutineManager, GentleAnimation, BaseSceneObject, TriggerSceneObject>();
    types.Add<EventManager, SetDirty, UIGradient, WaterBob>();
}

} // namespace utilities
