#pragma once

#include "ecs/entity_component.h"

namespace engine {
class Camera;
}

namespace Pennick::Glimtrail::Components {

/// Marks the crowd that the camera follows.
class CCameraAttacher : public Quellum::Core::EntityComponent<CCameraAttacher> {
    ENGINE_TYPE(CCameraAttacher, EntityComponent<CCameraAttacher>)

public:
    static void Describe(engine::TypeBuilder<CCameraAttacher>& type);
    void Validate() override;

    /// Optional: replaces the main camera when the level is loaded. Its object leaves the level.
    engine::Ref<engine::Camera> cam;
};

} // namespace Pennick::Glimtrail::Components
