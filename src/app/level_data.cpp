/*
 * Registers a level's data with the engine: the tutorial switch is an ordinary field, while the
 * two poses and the boss are required ones.
 */
#include "app/level_data.h"

#include "engine/assets/fields.h"
#include "gameplay/components/c_boss.h"

namespace Pennick::Brindle::DataContainers {

void LevelData::Describe(engine::TypeBuilder<LevelData>& type) {
    type.Field("showTutor", &LevelData::showTutor)
        .RequiredField("jawAttackPoint", &LevelData::jawAttackPoint)
        .RequiredField("camFinalView", &LevelData::camFinalView)
        .RequiredField("boss", &LevelData::boss);
}

} // namespace Pennick::Brindle::DataContainers
