#pragma once

#include "engine/assets/asset.h"
#include "engine/math/vector.h"

namespace Pennick::Brindle::Configs {

/// The streaks at which the difficulty would change. Loading makes the difficulties whole numbers.
class DynamicDifficultyConfig : public engine::Asset {
    ENGINE_TYPE(DynamicDifficultyConfig, engine::Asset)

public:
    static void Describe(engine::TypeBuilder<DynamicDifficultyConfig>& type);
    void Validate() override;

    /// Whole numbers.
    engine::Vec2 minMaxDifficulties;
    /// How many rounds are played before streaks count.
    int matchesCoundStartAfter = 0;
    int winsInARowToIncreaseDifficulty = 1;
    int losesInARowToDecreaseDifficulty = 1;
};

} // namespace Pennick::Brindle::Configs
