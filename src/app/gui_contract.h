#pragma once

#include "engine/async/task.h"
#include "gui/cgui.h"

namespace Pennick::Brindle {

using Pennick::Gui::CGUI;
using Pennick::Gui::DisplayMode;

/// The GUI's contract, at once if it is registered. There is no time-out.
engine::Task<std::shared_ptr<CGUI>> ResolveGui();

} // namespace Pennick::Brindle
