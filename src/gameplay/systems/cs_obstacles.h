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

    /// A turning obstacle turns by its `rotateVector`, less where it starts, in this time.
    static constexpr float RotationSeconds = 1;
    /// A tooth that touches a pad is in the air for this long, on one arc as high as the core's
    /// `jumpHeight`, and goes on running with the crowd meanwhile.
    static constexpr float JumpSeconds = 2;
    static constexpr float LandingSeconds = 1;

private:
    engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CObstacle& obstacle) override;

    void HandleCollision(Components::CObstacle& obstacle);
    static void HandleMovement(Components::CObstacle& obstacle);
    void Jump(Components::CRecruit& recruit) const;

    std::shared_ptr<Brindle::Configs::CoreConfig> _core;
};

} // namespace Pennick::Glimtrail::Systems
