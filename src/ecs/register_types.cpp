#include "ecs/register_types.h"

namespace ecs {

void RegisterTypes(engine::TypeRegistry&) {}

} // namespace ecs
