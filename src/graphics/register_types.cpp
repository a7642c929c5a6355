#include "graphics/register_types.h"

namespace graphics {

void RegisterTypes(engine::TypeRegistry&) {}

} // namespace graphics
