#include "app/configs/levels_config.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

void LevelsConfig::Describe(engine::TypeBuilder<LevelsConfig>& type) {
    type.Field("whenAllLevelsCompletedChoose", &LevelsConfig::whenAllLevelsCompletedChoose)
        .Field("interval", &LevelsConfig::interval)
        .Field("levelSpawnPosition", &LevelsConfig::levelSpawnPosition)
        .Field("levels", &LevelsConfig::levels);
}

void LevelsConfig::Validate() {
    if (levels < 1) {
        throw engine::FieldError("levels", "must be at least 1");
    }
    interval.x = std::clamp(interval.x, 0, levels - 1);
    interval.y = std::clamp(interval.y, 0, levels - 1);
    if (UsesInterval() && interval.y < interval.x) {
        throw engine::FieldError("interval", "ends before it begins");
    }
}

bool LevelsConfig::UsesInterval() const {
    return whenAllLevelsCompletedChoose == OnAllCompletedChoose::RandomFromInterval ||
           whenAllLevelsCompletedChoose == OnAllCompletedChoose::LoopInterval;
}

} // namespace Pennick::Brindle::Configs
