/*
 * Runs the settings drop-down and ties its switches to the saved data. OnEnabled starts Bind,
 * which resolves the managers and subscribes to the controls; OnDisabled drops it all, so each
 * enabling binds afresh.
 */
#include "screens/settings_menu.h"

#include "app/managers/m_data.h"
#include "app/managers/m_rate_us.h"
#include "engine/assets/fields.h"
#include "screens/click_feedback.h"

namespace Pennick::Brindle::Gui {

using AppManagers::MData;

void SettingsMenu::Describe(engine::TypeBuilder<SettingsMenu>& type) {
    type.RequiredField("settingsButton", &SettingsMenu::settingsButton)
        .RequiredField("settingsMenu", &SettingsMenu::settingsMenu)
        .RequiredField("soundToggle", &SettingsMenu::soundToggle)
        .RequiredField("vibroToggle", &SettingsMenu::vibroToggle)
        .RequiredField("rateUsButton", &SettingsMenu::rateUsButton);
}

void SettingsMenu::OnEnabled() {
    // The task itself is kept with the subscriptions, so that clearing them covers a Bind still
    // waiting for its managers.
    Bind().AddTo(_lifetimeDisposables);
}

void SettingsMenu::OnDisabled() {
    _lifetimeDisposables.Clear();
    // Tested because the menu object may already be destroyed when this component is disabled.
    if (settingsMenu) {
        settingsMenu->SetActive(false);
    }
}

engine::Task<> SettingsMenu::Bind() {
    const auto data = co_await Managers::ResolveAsync<MData>();
    const auto rateUs = co_await Managers::ResolveAsync<AppManagers::MRateUs>();

    settingsButton->Clicks()
        .Subscribe([this] { settingsMenu->SetActive(!settingsMenu->IsActiveInHierarchy()); })
        .AddTo(_lifetimeDisposables);
    BindToggle(soundToggle, data, &MData::SoundEnabled);
    BindToggle(vibroToggle, data, &MData::VibrationEnabled);
    rateUsButton->Clicks()
        .Subscribe([this, rateUs] {
            // The menu folds away before the rating request is executed.
            settingsMenu->SetActive(false);
            rateUs->RateUs.Execute();
            PlayClickFeedback();
        })
        .AddTo(_lifetimeDisposables);
}

// Binds both ways: the saved value sets the toggle, and the toggle's changes are written back. The
// member pointer picks the property, so sound and vibration share this code.
void SettingsMenu::BindToggle(engine::Ref<engine::Toggle> toggle, engine::Ref<MData> data,
                              engine::Property<bool> MData::* saved) {
    ((*data).*saved)
        .Subscribe([toggle](bool on) { toggle->SetOn(on); })
        .AddTo(_lifetimeDisposables);
    // The first value delivered is skipped, so it is neither saved nor answered with a click.
    toggle->Values()
        .Skip(1)
        .Subscribe([data, saved](bool on) {
            // In this order, so that the feedback already obeys the switch.
            (*data).*saved = on;
            PlayClickFeedback();
        })
        .AddTo(_lifetimeDisposables);
}

} // namespace Pennick::Brindle::Gui
