#include "infosystems/register_types.h"

namespace infosystems {

void RegisterTypes(engine::TypeRegistry&) {}

} // namespace infosystems
