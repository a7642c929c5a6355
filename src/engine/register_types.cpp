#include "engine/register_types.h"

#include "engine/core/type_registry.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/template.h"

namespace engine {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Template, ObjectPool>();
}

} // namespace engine
