#pragma once

#include "gui/gui_controller.h"

namespace Pennick::Brindle::Gui {

class SpecialButton;

/// Leads back to the lobby after a lost round.
class FailScreen : public Pennick::Gui::GuiController {
    ENGINE_TYPE(FailScreen, Pennick::Gui::GuiController)

public:
    static void Describe(engine::TypeBuilder<FailScreen>& type);

    engine::Ref<SpecialButton> continueBtn;

private:
    engine::Task<> Init() override;
};

} // namespace Pennick::Brindle::Gui
