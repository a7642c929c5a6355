/*
 * Adds the info registry, the update provider and the sample infos and systems to the given type
 * registry; a new concrete class needs its own entry here.
 */
#include "infosystems/register_types.h"

#include "engine/core/type_registry.h"
#include "infosystems/samples/example_systems.h"

namespace infosystems {

void RegisterTypes(engine::TypeRegistry& types) {
    using namespace Tarnwick::Common::InfoSystems::Example;
    types.Add<Tarnwick::Common::InfoSystems::SystemImplementation::Infos,
              Tarnwick::Common::UpdateProvider>();
    types.Add<ExampleInfo1, ExampleInfo2, ExampleInfo3, ExampleInfo4, ExampleInfo5>();
    types.Add<ExampleSystem, ExampleSystem1, ExampleSystem2>();
}

} // namespace infosystems
