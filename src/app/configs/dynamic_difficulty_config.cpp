#include "app/configs/dynamic_difficulty_config.h"

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

void DynamicDifficultyConfig::Describe(engine::TypeBuilder<DynamicDifficultyConfig>& type) {
    type.Field("minMaxDifficulties", &ThisType::minMaxDifficulties)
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
