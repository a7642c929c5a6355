#include "framework/register_types.h"

#include "framework/modules/register_types.h"

namespace framework {

void RegisterTypes(engine::TypeRegistry& types) {
    RegisterModuleTypes(types);
}

} // namespace framework
