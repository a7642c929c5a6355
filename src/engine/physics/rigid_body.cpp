/*
 * Keeps a body's place among the world's dynamic bodies in step with whether it is live and
 * kinematic, and turns explosions into forces. Enabling, disabling and a changed kinematic flag
 * all lead to JoinOrLeave, which takes or gives up the seat. AddExplosionForce needs that seat and
 * only adds to the pending sums.
 */
#include "engine/physics/rigid_body.h"

#include <optional>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

Bounds BoundsOfBody(const SceneObject& object) {
    std::optional<Bounds> all;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger()) {
            const Bounds bounds = collider->WorldBounds();
            // The first collider's box seeds the union, so the world origin is not drawn into it.
            all = all.value_or(bounds);
            all->Encapsulate(bounds.Min());
            all->Encapsulate(bounds.Max());
        }
    }
    return all.value_or(Bounds{object.GetTransform().Position()});
}

} // namespace

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("isKinematic", &RigidBody::SetIsKinematic, &RigidBody::IsKinematic)
        // A body without mass would not move; a bounciness above 1 would gain speed at every
        // bounce.
        .Field("mass", &RigidBody::_mass, Above(0))
        .Field("friction", &RigidBody::_friction, AtLeast(0))
        .Field("bounciness", &RigidBody::_bounciness, Between(0, 1));
}

void RigidBody::SetIsKinematic(bool isKinematic) {
    // The flag is stored even while the body is not live; OnEnabled acts on it later.
    if (std::exchange(_isKinematic, isKinematic) != isKinematic && _isLive) {
        JoinOrLeave();
    }
}

void RigidBody::AddExplosionForce(float strength, const Vec3& position, float radius,
                                  float upwardsModifier) {
    if (!_seat.IsTaken()) {
        return;
    }
    const Bounds bounds = BoundsOfBody(GetSceneObject());
    const Vec3 nearest = glm::clamp(position, bounds.Min(), bounds.Max());
    const float distance = glm::distance(position, nearest);
    // A radius of zero ends here too, so the division below is never by zero. At distance 2 and
    // radius 8, 0.75 of the strength is left; inside the bounds the distance is 0 and all of it
    // acts.
    if (distance >= radius) {
        return;
    }
    const Vec3 direction = Normalized(bounds.center - (position - WorldUp * upwardsModifier));
    const Vec3 force = direction * strength * (1 - distance / radius);
    _pendingForce += force;
    _pendingTorque += glm::cross(nearest - bounds.center, force);
}

void RigidBody::OnEnabled() {
    _isLive = true;
    JoinOrLeave();
}

void RigidBody::OnDisabled() {
    _isLive = false;
    JoinOrLeave();
}

void RigidBody::JoinOrLeave() {
    // Leaving clears these too, so a push not yet applied does not survive into the next stay.
    _velocity = _pendingForce = _pendingTorque = Vec3(0);
    if (_isLive && !_isKinematic) {
        PhysicsWorld& world = PhysicsWorld::Current();
        _serial = world.NextSerial();
        world.DynamicBodies().Add(*this, _seat);
    } else {
        _seat.Leave();
    }
}

} // namespace engine
