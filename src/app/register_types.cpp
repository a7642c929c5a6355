#include "app/register_types.h"

namespace app {

void RegisterTypes(engine::TypeRegistry&) {}

} // namespace app
