#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gui/gui_controller.h"

namespace Pennick::GameGraphics {
class IQualityManager;
}

namespace Pennick::Brindle::AppManagers {
class MData;
class MGame;
} // namespace Pennick::Brindle::AppManagers

namespace Pennick::Brindle::Gui {

/// The developers' dialog: steps the level, adds money, cycles the graphics tier, and wipes the
/// saved data. It must be shown as a dialog.
class DevPanel : public Pennick::Gui::GuiController {
    ENGINE_TYPE(DevPanel, Pennick::Gui::GuiController)

public:
    static void Describe(engine::TypeBuilder<DevPanel>& type);

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> previousLevelButton;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> addMoneyButton;
    /// Also quits.
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> qualityButton;
    engine::Ref<engine::Text> qualityText;

private:
    engine::Task<> Init() override;
    void StepLevel(int step);
    void CycleQuality();
    void ShowQuality();

    engine::Ref<AppManagers::MGame> _game;
    engine::Ref<AppManagers::MData> _data;
    engine::Ref<GameGraphics::IQualityManager> _qm;
};

/// When the host is in developer mode, lets F1 open the DevPanel and adds a Screenshot to its
/// object. Otherwise it switches itself off.
class DevTools : public engine::Behaviour {
    ENGINE_TYPE(DevTools, engine::Behaviour)

    void OnCreated() override;
    void OnFrame() override;
};

} // namespace Pennick::Brindle::Gui
