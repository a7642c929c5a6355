#include "app/configs/dynamic_difficulty_config.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

void DynamicDifficultyConfig::Describe(engine::TypeBuilder<DynamicDifficultyConfig>& type) {
    type.Field("minMaxDifficulties", &ThisType::minMaxDifficulties)
        .Field("matchesCoundStartAfter", &ThisType::matchesCoundStartAfter)
        .Field("winsInARowToIncreaseDifficulty", &ThisType::winsInARowToIncreaseDifficulty)
        .Field("losesInARowToDecreaseDifficulty", &ThisType::losesInARowToDecreaseDifficulty);
}

void DynamicDifficultyConfig::Validate() {
    minMaxDifficulties = glm::trunc(minMaxDifficulties);
    matchesCoundStartAfter = std::max(matchesCoundStartAfter, 0);
    winsInARowToIncreaseDifficulty = std::max(winsInARowToIncreaseDifficulty, 1);
    losesInARowToDecreaseDifficulty = std::max(losesInARowToDecreaseDifficulty, 1);
}

} // namespace Pennick::Brindle::Configs
