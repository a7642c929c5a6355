/*
 * Opens the rating dialog on request through RateUs, or through RateUsCheck when the saved level
 * is due.
 */
#include "app/managers/m_rate_us.h"

#include "app/gui_contract.h"
#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "screens/rate_us_screen.h"

namespace Pennick::Brindle::AppManagers {

engine::Task<> MRateUs::ManagerInitialization() {
    _data = co_await Managers::ResolveAsync<MData>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _guiManager = co_await ResolveGui();
    // The group can still hold its subscriptions when initialization runs again, and a second pair
    // would open the dialog twice.
    if (_lifetimeDisposables.ActiveCount() == 0) {
        RateUs.Subscribe([this] { OnRateUs(); }).AddTo(_lifetimeDisposables);
        RateUsCheck.Subscribe([this] { CheckForRateUs(); }).AddTo(_lifetimeDisposables);
    }
}

void MRateUs::OnRateUs() {
    _guiManager->GuiManager.Value()->Show<Gui::RateUsScreen>(DisplayMode::DialogHideScreen);
}

void MRateUs::CheckForRateUs() {
    const int level = _data->Level.Value();
    const int frequency = _config->Core()->rateUsFrequency;
    // A frequency of 5 asks at levels 5 and 10, but not at 0 or 7. Zero turns the check off, and
    // must be tested before the remainder, since dividing by zero is undefined.
    if (level > 0 && frequency != 0 && level % frequency == 0) {
        OnRateUs();
    }
}

} // namespace Pennick::Brindle::AppManagers
