#pragma once

#include "utilities/logging_behaviour.h"

namespace Pennick::Glimtrail::Components {
class CBoss;
}

namespace Pennick::Brindle::DataContainers {

/// On the root of every level template: what the gameplay and the screens need from a level.
class LevelData : public Sorvane::Utilities::LoggingBehaviour {
    ENGINE_TYPE(LevelData, Sorvane::Utilities::LoggingBehaviour)

public:
    static void Describe(engine::TypeBuilder<LevelData>& type);

    /// Whether the game screen shows its swipe hint.
    bool showTutor = false;
    /// Where the jaw flies before the fight.
    engine::Ref<engine::Transform> jawAttackPoint;
    /// The camera's pose during the fight.
    engine::Ref<engine::Transform> camFinalView;
    engine::Ref<Glimtrail::Components::CBoss> boss;
};

} // namespace Pennick::Brindle::DataContainers
