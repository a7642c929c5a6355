#pragma once

#include <vector>

#include "gui/gui_controller.h"

namespace engine {
class Button;
}

namespace Pennick::Brindle::Gui {

class LevelToggle;
class SpecialButton;

/// The screen between rounds. Each showing allows one launch.
class LobbyScreen : public Pennick::Gui::GuiController {
    ENGINE_TYPE(LobbyScreen, Pennick::Gui::GuiController)

public:
    static void Describe(engine::TypeBuilder<LobbyScreen>& type);

    engine::Ref<engine::Button> collectionBtn;
    engine::Ref<SpecialButton> playBtn;
    /// Left to right. They show the block of as many levels that holds the current one.
    std::vector<engine::Ref<LevelToggle>> levelToggles;

private:
    engine::Task<> Init() override;
    void ShowLevel(int level);
};

} // namespace Pennick::Brindle::Gui
