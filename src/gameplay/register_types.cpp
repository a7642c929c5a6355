#include "gameplay/register_types.h"

namespace gameplay {

void RegisterTypes(engine::TypeRegistry&) {}

} // namespace gameplay
