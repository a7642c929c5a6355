#pragma once

#include <functional>
#include <optional>

#include "engine/async/waits.h"
#include "engine/scene/behaviour.h"
#include "utilities/sibling_cache.h"

namespace engine {
class RigidBody;
}

/// What one BaseSceneObject can tell all the others. The meanings are the subclasses' to give.
enum class TriggerMark {
    NoArmor = 0,
    StartRegeneration = 1,
    StopRegeneration = 2,
    FullHp = 3,
    TinPickup = 4,
    HGExplosion = 5,
    DashUse = 6,
    TPSShooting = 7,
    DeathScreenSecondLeft = 8,
    DeathScreenLastSecond = 9,
    PlayerRespawned = 10,
    AbilityRecharge = 11,
    EndBattle = 12,
    EndBattleTick = 13,
};

/// The studio's base behaviour: the usual sibling components, delayed actions, and marks that
/// reach every instance from its creation to its destruction, enabled or not.
class BaseSceneObject : public WithSiblings<engine::Behaviour> {
    ENGINE_TYPE(BaseSceneObject, WithSiblings)

public:
    /// Null when the object has none.
    engine::RigidBody* ThisRigidbody() const;

protected:
    using Action = std::function<void()>;

    /// An override of either calls this one first.
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void OnTrigger(TriggerMark /*mark*/) {}

    /// Reaches the instances in the order of their creation, this one too.
    void Trigger(TriggerMark mark);

    /// Each of these five runs the action from a routine, which ends with the object's activity.
    /// On an inactive object it runs the action at once and gives an empty handle.
    /// After one frame and then `seconds` of game time.
    engine::RoutineHandle Call(float seconds, Action action);
    /// At the end of the next frame.
    engine::RoutineHandle OnNextFrame(Action action);
    engine::RoutineHandle OnEndOfFrame(Action action);
    /// At the end of the next physics step.
    engine::RoutineHandle OnFixedUpdate(Action action);
    engine::RoutineHandle WaitForFrames(int count, Action action);

    /// Runs the action at once if `object` exists, whether or not this object is active. A Ref
    /// that is empty or has lost its object never gets one again, so then the action never runs.
    void WaitingForInitialize(engine::Ref<engine::Object> object, Action action);

private:
    engine::RoutineHandle Delay(int frames, std::optional<engine::FrameWait> lastWait,
                                Action action);

    mutable engine::Ref<engine::RigidBody> _rigidbody;
};
