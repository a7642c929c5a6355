#include "utilities/register_types.h"

#include "engine/core/type_registry.h"
#include "utilities/event_manager.h"
#include "utilities/pennick_log.h"
#include "utilities/set_dirty.h"
#include "utilities/ui_gradient.h"
#include "utilities/water_bob.h"

namespace utilities {

void RegisterTypes(engine::TypeRegistry& types) {
    types.Add<Pennick::Utils::PennickLog>();
    types.Add<EventManager, SetDirty, UIGradient, WaterBob>();
}

} // namespace utilities
