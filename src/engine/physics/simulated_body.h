#pragma once

#include <memory>
#include <span>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/solid.h"

class btDynamicsWorld;

// For the source files of this folder only: nothing else sees Bullet.
namespace engine {

struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
};

/// One body of Bullet's world for as long as it lives. Poses are those of the scene object that it
/// stands for, which need not be at its centre of mass.
class SimulatedBody {
public:
    struct Settings {
        /// Zero for scenery, which only MoveScenery moves.
        float mass = 0;
        /// Bullet multiplies these for two bodies, so scenery leaves the say to what hits it.
        float friction = 1;
        float bounciness = 1;
        int layer = 0;
    };

    /// `solids` are in the world, for an object that is now at `pose`. Without any, the body
    /// passes through everything.
    SimulatedBody(btDynamicsWorld& world, std::span<const Solid> solids, const Pose& pose,
                  const Settings& settings);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    Pose GetPose() const;
    Vec3 Velocity() const;
    void TakeMotionOf(const SimulatedBody& other);
    /// Puts a dynamic body somewhere else, at the same speed.
    void Teleport(const Pose& pose);
    /// Once before every step. Scenery pushes aside what is in its way.
    void MoveScenery(const Pose& pose);
    /// Acts during the next step.
    void Push(const Vec3& force, const Vec3& torque);
    void Wake() { _body->activate(); }

    static int LayerOf(const btCollisionObject& body) { return body.getUserIndex(); }

private:
    btCollisionShape& BuildShape(std::span<const Solid> solids, const btTransform& centerOfMass);
    btTransform CenterOfMassAt(const Pose& pose) const;

    btDynamicsWorld& _world;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::unique_ptr<btRigidBody> _body;
    /// The centre of mass as seen from the object.
    btTransform _offset;
    Pose _sceneryPose;
};

} // namespace engine
