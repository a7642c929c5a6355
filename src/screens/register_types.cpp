#include "screens/register_types.h"

namespace screens {

void RegisterTypes(engine::TypeRegistry&) {}

} // namespace screens
