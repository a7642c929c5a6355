#pragma once

#include "ecs/entity_component.h"
#include "engine/reactive/property.h"

namespace engine {
class Collider;
}

namespace Pennick::Glimtrail::Components {

/// Leads the crowd down the road. CCrowd and CCameraAttacher sit on the same object.
class CRunner : public Quellum::Core::EntityComponent<CRunner> {
    ENGINE_TYPE(CRunner, EntityComponent<CRunner>)

public:
    static void Describe(engine::TypeBuilder<CRunner>& type);
    void Validate() override;

    /// The world x of the road's edges.
    float leftRoadBorder = 0;
    float rightRoadBorder = 0;
    /// Detects the finish. It has an object of its own, which is kept at the front of the crowd.
    engine::Ref<engine::Collider> actionCollider;

    /// True while a finger is down during a round.
    engine::Property<bool> IsRunning;
    /// The x of the crowd's edges, relative to the runner.
    float leftRunnerBorder = 0;
    float rightRunnerBorder = 0;
    /// The steering, from -1 to 1.
    float horizontalDelta = 0;
    /// In units a second.
    float speed = 0;
    /// Whether the last move was held back by an edge of the road.
    bool hitsBorder = false;
};

} // namespace Pennick::Glimtrail::Components
