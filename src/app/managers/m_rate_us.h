#pragma once

#include <memory>

#include "app/managers/app_manager.h"
#include "engine/reactive/command.h"

namespace Pennick::Gui {
class CGUI;
}

namespace Pennick::Brindle::AppManagers {

class MConfig;
class MData;

/// Opens the dialog that asks for a rating.
class MRateUs : public Manager<MRateUs> {
    ENGINE_TYPE(MRateUs, Manager<MRateUs>)

public:
    /// Opens it now.
    engine::Command<> RateUs;
    /// Opens it if the saved level is a positive multiple of the configured frequency.
    engine::Command<> RateUsCheck;

private:
    engine::Task<> ManagerInitialization() override;
    void OnRateUs();
    void CheckForRateUs();

    engine::Ref<MData> _data;
    engine::Ref<MConfig> _config;
    std::shared_ptr<Pennick::Gui::CGUI> _guiManager;
    /// Unlike the base's group, this one outlasts a disabling.
    engine::SubscriptionGroup _lifetimeDisposables;
};

} // namespace Pennick::Brindle::AppManagers
