#pragma once

#include <memory>

#include "engine/scene/rect_transform.h"
#include "gui/gui_controller.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Pennick::Gui {
class CGUI;
}

namespace Pennick::Brindle {

namespace AppManagers {
class MConfig;
}

namespace Gui {
class SpecialButton;
}

/// The strip above every screen, with the level, the money, the settings and the restart button.
/// The screen that was opened last decides which of them show.
class TopPanel : public Pennick::Gui::GuiController {
    ENGINE_TYPE(TopPanel, Pennick::Gui::GuiController)

public:
    static void Describe(engine::TypeBuilder<TopPanel>& type);

    void Dispose() override;

    const engine::Text& LevelNumText() const;
    const engine::Text& MoneyText() const;
    Gui::SpecialButton& RestartButton() const;

private:
    engine::Task<> Init() override;
    void OnStackChanged(Pennick::Gui::GuiControllerBase& gui, bool opened);
    void ShowLevel(int level);
    void ShowMoney(int money);
    void SetMoneyVisible(bool visible);

    engine::Ref<engine::RectTransform> _settings;
    engine::Ref<engine::Text> _levelNumText;
    /// Its parent is the money display.
    engine::Ref<engine::Text> _moneyText;
    /// The bar stays hidden, so a template may leave these three out.
    engine::Ref<engine::RectTransform> _levelProgressBar;
    engine::Ref<engine::Image> _levelProgressFill;
    engine::Ref<engine::Text> _levelProgressText;
    engine::Ref<Gui::SpecialButton> _restartButton;

    std::shared_ptr<Pennick::Gui::CGUI> _gui;
    engine::Ref<AppManagers::MConfig> _config;
};

} // namespace Pennick::Brindle
