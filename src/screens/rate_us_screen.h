#pragma once

#include "gui/gui_controller.h"

namespace engine {
class Button;
}

namespace Pennick::Brindle::Gui {

/// The dialog that leads to the game's page in the store.
class RateUsScreen : public Pennick::Gui::GuiController {
    ENGINE_TYPE(RateUsScreen, Pennick::Gui::GuiController)

public:
    static void Describe(engine::TypeBuilder<RateUsScreen>& type);

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> rateUsButton;

private:
    engine::Task<> Init() override;
    void OpenStorePage();
};

} // namespace Pennick::Brindle::Gui
