#pragma once

#include "ecs/entity_component.h"
#include "engine/reactive/command.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class Collider;
class Renderer;
} // namespace engine

namespace Pennick::Glimtrail::Components {

class CCrowd;

/// One tooth: waiting at a recruit point, a member of the crowd, or dead.
class CRecruit : public Quellum::Core::EntityComponent<CRecruit> {
    ENGINE_TYPE(CRecruit, EntityComponent<CRecruit>)

public:
    static void Describe(engine::TypeBuilder<CRecruit>& type);
    void Validate() override;

    /// Its material changes when the tooth joins and when it dies.
    engine::Ref<engine::Renderer> renderer;
    /// Each of the two is on its own child of the tooth, because a contact is traced to the parent.
    /// This one makes a waiting tooth join, and gives the tooth's width.
    engine::Ref<engine::Collider> actionCollider;
    /// Its object is inactive while the tooth waits.
    engine::Ref<engine::Collider> recruitCollider;
    /// Has the boolean "IsRunning" and the triggers "Hit" and "Jump".
    engine::Ref<engine::Animator> anim;
    /// At the tooth's death the first is hidden and the second is shown.
    engine::Ref<engine::SceneObject> healthyTeeth;
    engine::Ref<engine::SceneObject> deathFX;

    /// Executed for every contact with a deadly obstacle.
    engine::Command<> RecruitDied;
    /// Empty while the tooth waits. A dead tooth keeps it.
    engine::Ref<CCrowd> crowd;
    engine::Tween jumpTween;
    /// The pending switch of the run animation.
    engine::Tween moveTween;
};

} // namespace Pennick::Glimtrail::Components
