#include "gui/register_types.h"

namespace gui {

void RegisterTypes(engine::TypeRegistry&) {}

} // namespace gui
