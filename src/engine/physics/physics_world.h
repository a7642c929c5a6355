#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/roster.h"
#include "engine/physics/contact_finder.h"
#include "engine/physics/layer_matrix.h"
#include "engine/reactive/subscription.h"

namespace engine {

class Dynamics;
class RigidBody;

/// The run's physics service, which colliders and dynamic bodies join while they are enabled.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Current();

    Roster<Collider>& Colliders() { return _colliders; }
    Roster<RigidBody>& DynamicBodies() { return _dynamicBodies; }
    LayerMatrix& Layers() { return _layers; }
    std::uint64_t NextSerial() { return ++_lastSerial; }

private:
    void Simulate();
    void Smooth();

    Roster<Collider> _colliders;
    Roster<RigidBody> _dynamicBodies;
    LayerMatrix _layers;
    std::uint64_t _lastSerial = 0;
    ContactFinder _contacts;
    /// Exists only while there is a dynamic body.
    std::unique_ptr<Dynamics> _dynamics;
    SubscriptionGroup _subscriptions;
};

} // namespace engine
