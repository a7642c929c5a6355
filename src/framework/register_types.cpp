/*
 * Adds the managers container to the type registry, then passes the same registry on to the
 * modules' registration.
 */
#include "framework/register_types.h"

#include "engine/core/type_registry.h"
#include "framework/managers_container.h"
#include "framework/modules/register_types.h"

namespace framework {

void RegisterTypes(engine::TypeRegistry& types) {
    types.Add<Tarnwick::Common::ManagersCore::ManagersContainer>();
    RegisterModuleTypes(types);
}

} // namespace framework
