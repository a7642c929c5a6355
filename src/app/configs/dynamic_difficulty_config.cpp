#include "app/configs/dynamic_difficulty_config.h"

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

void DynamicDifficultyConfig::Describe(engine::TypeBuilder<DynamicDifficultyConfig>& type) {
    type.Field("minMaxDifficulties", &ThisType::minMaxDifficulties)
        // Counts of rounds, which mean nothing below 0, or for a streak below 1. They are refused,
        // not corrected: docs/application.md says why.
        .Field("matchesCoundStartAfter", &ThisType::matchesCoundStartAfter, engine::AtLeast(0))
        .Field("winsInARowToIncreaseDifficulty", &ThisType::winsInARowToIncreaseDifficulty,
               engine::AtLeast(1))
        .Field("losesInARowToDecreaseDifficulty", &ThisType::losesInARowToDecreaseDifficulty,
               engine::AtLeast(1));
}

void DynamicDifficultyConfig::Validate() {
    minMaxDifficulties = glm::trunc(minMaxDifficulties);
    engine::RequireInOrder("minMaxDifficulties", minMaxDifficulties.x, minMaxDifficulties.y);
}

} // namespace Pennick::Brindle::Configs
