#include "framework/register_types.h"

namespace framework {

void RegisterTypes(engine::TypeRegistry&) {}

} // namespace framework
