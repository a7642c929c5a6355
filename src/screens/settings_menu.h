#pragma once

#include "engine/async/task.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace Pennick::Brindle::AppManagers {
class MData;
}

namespace Pennick::Brindle::Gui {

/// The drop-down with the saved sound and vibration switches and the rate-us button. It closes
/// when it is disabled.
class SettingsMenu : public engine::Behaviour {
    ENGINE_TYPE(SettingsMenu, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<SettingsMenu>& type);

    /// Opens and closes `settingsMenu`.
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::SceneObject> settingsMenu;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> vibroToggle;
    engine::Ref<engine::Button> rateUsButton;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    engine::Task<> Bind();
    void BindToggle(engine::Ref<engine::Toggle> toggle, engine::Ref<AppManagers::MData> data,
                    engine::Property<bool> AppManagers::MData::* saved);

    engine::SubscriptionGroup _lifetimeDisposables;
};

} // namespace Pennick::Brindle::Gui
