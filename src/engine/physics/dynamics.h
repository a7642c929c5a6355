#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/roster.h"

namespace engine {

class Collider;
class LayerMatrix;
class RigidBody;

/// Moves the dynamic bodies. Before each step it brings Bullet's world in line with the scene, so
/// no component has to tell it of a change.
class Dynamics {
public:
    /// `layers` must outlive this object.
    explicit Dynamics(const LayerMatrix& layers);
    ~Dynamics();

    void Step(Roster<RigidBody>& bodies, Roster<Collider>& colliders);
    /// Puts every body's transform `fraction` of the way through the last step.
    void ShowBetweenSteps(float fraction);

private:
    struct Simulation;
    struct Actor;

    void Gather(Roster<RigidBody>& bodies, Roster<Collider>& colliders);
    void DropAbsentActors();
    void PrepareScenery(Actor& actor);
    void PrepareBody(Actor& actor, RigidBody& body);
    void FinishBody(Actor& actor, RigidBody& body);

    std::unique_ptr<Simulation> _simulation;
    /// By the serial of the dynamic body, or of the collider that belongs to none.
    std::map<std::uint64_t, std::unique_ptr<Actor>> _actors;
};

} // namespace engine
