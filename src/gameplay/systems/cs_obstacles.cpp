/*
 * Gives registered obstacles their contact handling and their movement. Contacts under an
 * obstacle's first child are matched to a recruit, which then dies or jumps by the obstacle's
 * type, while looping tweens drive the moving and turning ones. Jump takes its height from the
 * core configuration fetched on enabling; without that configuration the system stays idle.
 */
#include "gameplay/systems/cs_obstacles.h"

#include "app/managers/m_config.h"
#include "engine/animation/animator.h"
#include "gameplay/systems/contacts.h"

namespace Pennick::Glimtrail::Systems {

using namespace Components;
namespace Tweens = engine::Tweens;

namespace {

constexpr engine::NameHash JumpTrigger = "Jump";

} // namespace

void CSObstacles::Describe(engine::TypeBuilder<CSObstacles>& type) {
    type.Mark(Quellum::Core::RegisterAutomatically{});
}

engine::Task<> CSObstacles::OnSystemEnable() {
    engine::Ref<Brindle::AppManagers::MConfig> config;
    if (co_await Resolve(&config)) {
        _core = config->Core();
    }
}

void CSObstacles::OnComponentRegistered(CObstacle& obstacle) {
    if (!IsIdle()) {
        HandleCollision(obstacle);
        HandleMovement(obstacle);
    }
}

void CSObstacles::HandleCollision(CObstacle& obstacle) {
    const auto onContact = [this, &obstacle](const engine::Ref<engine::Collider>& other) {
        auto* recruit = OwnerOf<CRecruit>(*other);
        if (recruit == nullptr) {
            return;
        }
        // The type is read at the time of contact, whereas HandleMovement reads it just once, at
        // registration.
        switch (obstacle.obstacleType) {
            case ObstacleType::Simple:
            case ObstacleType::Rotating:
            case ObstacleType::Moving:
                recruit->RecruitDied.Execute();
                break;
            case ObstacleType::Jumping:
                Jump(*recruit);
                break;
        }
    };
    const engine::SceneObject& body = obstacle.GetTransform().Child(0).GetSceneObject();
    for (engine::Collider* collider : body.GetComponentsInChildren<engine::Collider>()) {
        // The handler holds this system and the obstacle by address, so the subscription must end
        // with whichever is disabled first.
        Keep(collider->TriggerEnters().Subscribe(onContact), obstacle);
    }
}

void CSObstacles::HandleMovement(CObstacle& obstacle) {
    engine::Transform& transform = obstacle.GetTransform();
    if (obstacle.obstacleType == ObstacleType::Moving && obstacle.moveOffset != 0) {
        // From a local x of -2, an offset of 4 gives a far end of 2, and the obstacle shuttles
        // between the two.
        const float farX = transform.LocalPosition().x + obstacle.moveOffset;
        Tweens::LocalMoveX(transform, farX, obstacle.moveTime)
            .SetEase(engine::Ease::Linear)
            .SetLoops(engine::Tween::Forever, engine::Loop::Yoyo);
    } else if (obstacle.obstacleType == ObstacleType::Rotating) {
        // Incremental loops continue from the last angle, so the obstacle does not snap back after
        // each turn.
        Tweens::Spin(transform, obstacle.rotateVector, RotationSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(engine::Tween::Forever, engine::Loop::Incremental);
    }
}

void CSObstacles::Jump(CRecruit& recruit) const {
    engine::Transform& transform = recruit.GetTransform();
    const engine::Vec3 ground{transform.LocalPosition().x, 0, transform.LocalPosition().z};
    // A pad touched in mid-air replaces the running arc, as two tweens would fight over one
    // position.
    recruit.jumpTween.Kill();
    recruit.jumpTween =
        Tweens::LocalJump(transform, ground, _core->jumpHeight, JumpSeconds)
            .OnComplete([&transform] { Tweens::MoveY(transform, 0, LandingSeconds); });
    recruit.anim->SetTrigger(JumpTrigger);
}

} // namespace Pennick::Glimtrail::Systems
