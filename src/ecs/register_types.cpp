/*
 * Enters the core ECS classes in the type registry, then the components and the systems of the
 * samples; a class that assets are to name needs a place in one of these lists.
 */
#include "ecs/register_types.h"

#include "ecs/entities_container.h"
#include "ecs/samples/example_systems.h"
#include "ecs/samples/rotating_systems.h"
#include "ecs/systems_container.h"
#include "engine/core/type_registry.h"

namespace ecs {

void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Quellum::Core;
    types.Add<Entity, EntitiesContainer, BaseSystem, SystemsContainer>();

    using namespace Quellum::Examples::Components;
    using namespace Quellum::Examples::Systems;
    types.Add<CExampleComponent1, CExampleComponent2, CExampleComponent3, CRotatingThing>();
    types.Add<ESExampleOnEntitySystem1, ESExampleOnEntitySystem2, CSExampleOnComponentSystem,
              ESRotatingThing, CSRotatingThing>();
}

} // namespace ecs
