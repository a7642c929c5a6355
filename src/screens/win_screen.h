#pragma once

#include "gui/gui_controller.h"

namespace engine {
class Text;
}

namespace Pennick::Brindle::Gui {

class SpecialButton;

/// Pays the level's reward as it opens, and leads on to the next level's lobby.
class WinScreen : public Pennick::Gui::GuiController {
    ENGINE_TYPE(WinScreen, Pennick::Gui::GuiController)

public:
    static void Describe(engine::TypeBuilder<WinScreen>& type);

    engine::Ref<engine::Text> rewardText;
    engine::Ref<SpecialButton> continueBtn;

private:
    engine::Task<> Init() override;
};

} // namespace Pennick::Brindle::Gui
