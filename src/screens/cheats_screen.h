#pragma once

#include "gui/gui_controller.h"

// The places for a cheat menu. None of them does anything yet.
namespace Pennick {

class CheatItem {};

namespace Brindle::Gui {

/// The game flow leaves this screen open when it closes the others.
class CheatsScreen : public Pennick::Gui::GuiController {
    ENGINE_TYPE(CheatsScreen, Pennick::Gui::GuiController)
};

class CheatMenu : public engine::Behaviour {
    ENGINE_TYPE(CheatMenu, engine::Behaviour)
};

class CheatItemView : public engine::Behaviour {
    ENGINE_TYPE(CheatItemView, engine::Behaviour)
};

} // namespace Brindle::Gui
} // namespace Pennick
