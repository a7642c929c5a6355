#pragma once

#include <memory>

#include "gameplay/components/c_obstacle.h"
#include "gameplay/components/c_recruit.h"
#include "gameplay/systems/gameplay_system.h"

namespace Pennick::Brindle::Configs {
class CoreConfig;
}

namespace Pennick::Glimtrail::Systems {

/// Keeps the obstacles moving, and makes the teeth that touch them die or jump.
class CSObstacles : public GameplaySystem<Components::CObstacle> {
    ENGINE_TYPE(CSObstacles, GameplaySystem)

public:
    static void Describe(engine::TypeBuilder<CSObstacles>& type);

private:
    engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CObstacle& obstacle) override;

    void HandleCollision(Components::CObstacle& obstacle);
    static void HandleMovement(Components::CObstacle& obstacle);
    void Jump(Components::CRecruit& recruit) const;

    std::shared_ptr<Brindle::Configs::CoreConfig> _core;
};

} // namespace Pennick::Glimtrail::Systems
