#include "utilities/register_types.h"

namespace utilities {

void RegisterTypes(engine::TypeRegistry&) {}

} // namespace utilities
