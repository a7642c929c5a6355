/*
 * Answers queries and changes the layer rules by way of the current run's PhysicsWorld.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine::Physics {

std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask,
                                     TriggerQuery triggers) {
    const Solid sphere{.center = center, .radius = radius};
    std::vector<Collider*> found;
    PhysicsWorld::Current().Colliders().ForEach([&](Collider& collider) {
        // Layer 3 is wanted if the mask has the bit worth 8. The cheap tests come before the solid
        // is worked out.
        const bool isWanted = ((layerMask >> collider.GetSceneObject().Layer()) & 1) != 0 &&
                              (triggers == TriggerQuery::Include || !collider.IsTrigger());
        if (isWanted && collider.WorldSolid().Overlaps(sphere)) {
            found.push_back(&collider);
        }
    });
    return found;
}

bool LayersCollide(int first, int second) {
    return PhysicsWorld::Current().Layers().Collide(first, second);
}

// This also raises the matrix's revision, upon which ContactFinder retests all colliders and
// Dynamics rebuilds its shapes.
void SetLayersCollide(int first, int second, bool collide) {
    PhysicsWorld::Current().Layers().SetCollide(first, second, collide);
}

} // namespace engine::Physics
