#pragma once

#include "engine/async/task.h"
#include "framework/modules/offline_bonus.h"

namespace Tarnwick::Common::Modules::OfflineBonus {

/// Shows how to use the offline bonus: asks for one on its first frame and after every pause, and
/// logs it.
class OfflineBonusExample : public engine::Behaviour {
    ENGINE_TYPE(OfflineBonusExample, engine::Behaviour)

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;
    engine::Task<> ResolveContract();
    void GenerateBonus() const;

    std::shared_ptr<COfflineBonusX> _contract;
};

} // namespace Tarnwick::Common::Modules::OfflineBonus
