/*
 * Hooks the simulation, the contact search and the smoothing to their stages of the run, and
 * creates or drops Dynamics as bodies come and go.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/runtime.h"
#include "engine/physics/dynamics.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
    const Runtime& runtime = Runtime::Current();
    // The callbacks capture `this`; the subscriptions are the last member and so end before
    // anything they use.
    runtime.At(Stage::PhysicsSimulation).Subscribe([this] { Simulate(); }).AddTo(_subscriptions);
    runtime.At(Stage::PhysicsContacts)
        .Subscribe([this] { _contacts.Step(_colliders, _layers); })
        .AddTo(_subscriptions);
    runtime.At(Stage::PhysicsSmoothing).Subscribe([this] { Smooth(); }).AddTo(_subscriptions);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return RunScoped<PhysicsWorld>();
}

void PhysicsWorld::Simulate() {
    if (_dynamicBodies.IsEmpty()) {
        // This discards the Bullet world with its scenery; the next body starts with a new one.
        _dynamics.reset();
        return;
    }
    if (!_dynamics) {
        _dynamics = std::make_unique<Dynamics>(_layers);
    }
    _dynamics->Step(_dynamicBodies, _colliders);
}

void PhysicsWorld::Smooth() {
    if (_dynamics) {
        _dynamics->ShowBetweenSteps(Time::PhysicsStepFraction());
    }
}

} // namespace engine
