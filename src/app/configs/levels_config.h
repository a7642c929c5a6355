#pragma once

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "framework/int2.h"

namespace Pennick::Brindle::Configs {

/// How many level templates there are, and which to play once the player is past the last.
class LevelsConfig : public engine::Asset {
    ENGINE_TYPE(LevelsConfig, engine::Asset)

public:
    enum class OnAllCompletedChoose { RandomFromAll, LoopAll, RandomFromInterval, LoopInterval };

    static void Describe(engine::TypeBuilder<LevelsConfig>& type);
    void Validate() override;

    /// Whether the rule is one of the two that choose from `interval`.
    bool UsesInterval() const;

    OnAllCompletedChoose whenAllLevelsCompletedChoose = OnAllCompletedChoose::RandomFromAll;
    /// The first and the last template index, from 0, for the two rules that choose from it.
    Tarnwick::Common::Int2 interval;
    engine::Vec3 levelSpawnPosition;
    /// The templates are Levels/1 up to this number.
    int levels = 0;
};

ENGINE_ENUM(LevelsConfig::OnAllCompletedChoose, RandomFromAll, LoopAll, RandomFromInterval,
            LoopInterval)

} // namespace Pennick::Brindle::Configs
