#pragma once

#include "ecs/entity_component.h"
#include "engine/core/enums.h"

namespace Pennick::Glimtrail::Components {

enum class ObstacleType { Simple, Rotating, Jumping, Moving };
ENGINE_ENUM(ObstacleType, Simple, Rotating, Jumping, Moving)

/// Something on the road that kills teeth or, if it is `Jumping`, throws them up. Its colliders are
/// on and below its first child.
class CObstacle : public Quellum::Core::EntityComponent<CObstacle> {
    ENGINE_TYPE(CObstacle, EntityComponent<CObstacle>)

public:
    static void Describe(engine::TypeBuilder<CObstacle>& type);
    void Validate() override;

    ObstacleType obstacleType = ObstacleType::Simple;
    /// The Euler angles that a rotating obstacle reaches after a second. It goes on at that rate.
    engine::Vec3 rotateVector;
    /// How far a moving obstacle slides along its parent's x, and the seconds that one way takes.
    float moveOffset = 0;
    float moveTime = 0;
};

} // namespace Pennick::Glimtrail::Components
