#include "app/configs/levels_config.h"

#include <utility>

#include <fmt/core.h>

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

void LevelsConfig::Describe(engine::TypeBuilder<LevelsConfig>& type) {
    type.Field("whenAllLevelsCompletedChoose", &LevelsConfig::whenAllLevelsCompletedChoose)
        .Field("interval", &LevelsConfig::interval)
        .Field("levelSpawnPosition", &LevelsConfig::levelSpawnPosition)
        // A game has a level at least; the interval's ends are held to the levels below.
        .Field("levels", &LevelsConfig::levels, engine::AtLeast(1));
}

void LevelsConfig::Validate() {
    // The runner's road borders and the height that a jump lands at are the world's, so a level
    // placed aside or above them starts its runner off its road. Along the road it may go.
    for (const auto& [axis, measure] : {std::pair(0, "across"), std::pair(1, "in height")}) {
        if (levelSpawnPosition[axis] != 0) {
            throw engine::FieldError(
                "levelSpawnPosition",
                fmt::format("must be 0 {}, not {}: the runner's road borders and the height that "
                            "the teeth land at are the world's, so the runner would start off "
                            "the road",
                            measure, levelSpawnPosition[axis]))
                .At(static_cast<std::size_t>(axis));
        }
    }
    if (!UsesInterval()) {
        return;
    }
    // A level past the last would be a template that does not exist.
    for (const auto& [end, index] : {std::pair(0, interval.x), std::pair(1, interval.y)}) {
        if (index < 0 || index >= levels) {
            throw engine::FieldError("interval", fmt::format("must lie from 0 to {}, the last of "
                                                             "the {} levels counted from 0, not {}",
                                                             levels - 1, levels, index))
                .At(end);
        }
    }
    engine::RequireInOrder("interval", interval.x, interval.y);
}

bool LevelsConfig::UsesInterval() const {
    return whenAllLevelsCompletedChoose == OnAllCompletedChoose::RandomFromInterval ||
           whenAllLevelsCompletedChoose == OnAllCompletedChoose::LoopInterval;
}

} // namespace Pennick::Brindle::Configs
