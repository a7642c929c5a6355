#pragma once

#include <cstdint>

#include "engine/core/roster.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets gravity, forces and collisions move an object, in world space whatever its parent does.
/// Its shape is that of the enabled colliders on and below the object, triggers aside. A body that
/// falls below Physics::WorldBottom has its object deactivated. A copy of its object starts at
/// rest, without the forces that are still to be applied to this one.
class RigidBody : public Component {
    ENGINE_TYPE(RigidBody, Component)

public:
    static void Describe(TypeBuilder<RigidBody>& type);

    /// A kinematic body is moved by its transform alone, and costs nothing. The others are dynamic.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);

    /// In units a second, as of the last physics step.
    const Vec3& Velocity() const { return _velocity; }

    /// Pushes a dynamic body away from `position` during the next physics step. The force fades
    /// from `strength` to nothing at `radius`, measured to the body's nearest point. It comes from
    /// `upwardsModifier` below the position, and so also lifts the body.
    void AddExplosionForce(float strength, const Vec3& position, float radius,
                           float upwardsModifier = 0);

private:
    friend class Dynamics;

    void OnEnabled() override;
    void OnDisabled() override;
    void JoinOrLeave();

    /// New each time the body becomes dynamic, from the same count as the colliders' serials.
    std::uint64_t _serial = 0;
    bool _isLive = false;
    bool _isKinematic = false;
    float _mass = 1;
    float _friction = 0.6f;
    float _bounciness = 0;
    Vec3 _velocity;
    Vec3 _pendingForce;
    Vec3 _pendingTorque;
    Seat _seat;
};

} // namespace engine
