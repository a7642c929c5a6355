#include "ecs/register_types.h"

#include "ecs/entities_container.h"
#include "ecs/systems_container.h"
#include "engine/core/type_registry.h"

namespace ecs {

void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Quellum::Core;
    types.Add<Entity, EntitiesContainer, BaseSystem, SystemsContainer>();
}

} // namespace ecs
