#pragma once

#include <vector>

#include "ecs/entity_component.h"

namespace engine {
class Animator;
}

namespace Pennick::Glimtrail::Components {

/// The jaw that the teeth fill at the finish, and that then bites the boss. Its two halves and its
/// slots are debris (see debris.h).
class CJaw : public Quellum::Core::EntityComponent<CJaw> {
    ENGINE_TYPE(CJaw, EntityComponent<CJaw>)

public:
    static void Describe(engine::TypeBuilder<CJaw>& type);
    void Validate() override;

    /// Has the triggers "Eat" and "Win".
    engine::Ref<engine::Animator> anim;
    /// Where the teeth fly to.
    engine::Ref<engine::Transform> targetPoint;
    /// The middle of a bite.
    engine::Ref<engine::Transform> explosionPoint;
    /// The two looks of each slot, inactive until a tooth takes it.
    std::vector<engine::Ref<engine::SceneObject>> healthyTeethes;
    std::vector<engine::Ref<engine::SceneObject>> brokenTeeth;
    engine::Ref<engine::SceneObject> upperPart;
    engine::Ref<engine::SceneObject> bottomPart;

    /// The slots that no flying tooth has been promised.
    std::vector<int> freeList;
    /// The slots that hold a tooth, of either look.
    std::vector<int> healthyList;
};

} // namespace Pennick::Glimtrail::Components
