#pragma once

#include <memory>

#include "app/configs/dynamic_difficulty_config.h"
#include "app/managers/app_manager.h"

namespace Pennick::Brindle::AppManagers {

class MData;

/// Keeps the saved count of finished rounds and the streaks of wins and losses, on which a
/// changing difficulty would rest.
class MDynamicDifficulty : public Manager<MDynamicDifficulty> {
    ENGINE_TYPE(MDynamicDifficulty, Manager<MDynamicDifficulty>)

public:
    static void Describe(engine::TypeBuilder<MDynamicDifficulty>& type);

private:
    engine::Task<> ManagerInitialization() override;
    void AdjustDifficulty(bool roundWon);

    /// The game has one difficulty, so these three do nothing.
    void IncreaseDifficulty() {}
    void DecreaseDifficulty() {}
    void ApplyDifficulty() {}

    std::shared_ptr<Configs::DynamicDifficultyConfig> _difConfig;
    engine::Ref<MData> _data;
};

} // namespace Pennick::Brindle::AppManagers
