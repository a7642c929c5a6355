#include "engine/register_types.h"

namespace engine {

void RegisterTypes(TypeRegistry&) {}

} // namespace engine
