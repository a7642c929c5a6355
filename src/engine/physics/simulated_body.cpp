/*
 * Turns solids into one Bullet rigid body and translates between the pose of the scene object and
 * the centre of mass that Bullet works with. The constructor fixes the offset between the two, and
 * every later pose passes through it. Dynamic bodies are driven by Push and Teleport and read back
 * with GetPose, while scenery follows MoveScenery, which also decides whether it sleeps.
 */
#include "engine/physics/simulated_body.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/core/time.h"
#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// Keeps a body that is scaled to nothing from having no inertia.
constexpr float SmallestExtent = 0.005f;
/// The share of its spin that a body loses in a second; without it round debris rolls for ever.
constexpr float SpinDamping = 0.5f;
/// The most that one push adds to a body's spin, in radians a second.
constexpr float LargestSpinGain = 8;

// The radius tells a box from the round shapes, and extents.y a capsule from a sphere. Bullet's
// capsule height leaves out the caps: radius 0.5 and extents.y 1 give a height of 2 and a capsule
// 3 long.
std::unique_ptr<btCollisionShape> ShapeOf(const Solid& solid) {
    if (solid.radius <= 0) {
        return std::make_unique<btBoxShape>(ToBullet(glm::max(solid.extents, SmallestExtent)));
    }
    const float radius = std::max(solid.radius, SmallestExtent);
    if (solid.extents.y > 0) {
        return std::make_unique<btCapsuleShape>(radius, 2 * solid.extents.y);
    }
    return std::make_unique<btSphereShape>(radius);
}

// The plain mean of the centres, whatever the sizes, turned like the first solid. Needs at least
// one solid. For a single one the result is its own place, which lets BuildShape use its shape
// without a compound.
btTransform CenterOfMassOf(std::span<const Solid> solids) {
    Vec3 sum;
    for (const Solid& solid : solids) {
        sum += solid.center;
    }
    return ToBullet(sum / static_cast<float>(solids.size()), solids.front().rotation);
}

} // namespace

SimulatedBody::SimulatedBody(btDynamicsWorld& world, std::span<const Solid> solids,
                             const Pose& pose, const Settings& settings)
    : _world(world), _sceneryPose(pose) {
    const bool isGhost = solids.empty();
    const Solid ghost{.center = pose.position, .rotation = pose.rotation, .radius = 0.5f};
    if (isGhost) {
        solids = {&ghost, 1};
    }
    const btTransform centerOfMass = CenterOfMassOf(solids);
    // Solves pose * offset = centre of mass, so CenterOfMassAt multiplies by the offset and
    // GetPose by its inverse.
    _offset = ToBullet(pose.position, pose.rotation).inverseTimes(centerOfMass);

    btCollisionShape& shape = BuildShape(solids, centerOfMass);
    btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, &shape);
    shape.calculateLocalInertia(settings.mass, info.m_localInertia);
    info.m_startWorldTransform = centerOfMass;
    info.m_friction = settings.friction;
    info.m_restitution = settings.bounciness;
    info.m_angularDamping = SpinDamping;

    _body = std::make_unique<btRigidBody>(info);
    _body->setUserIndex(settings.layer);
    // Set before the body is added, because Bullet picks its collision filter from these flags at
    // that moment.
    _body->setCollisionFlags(_body->getCollisionFlags() |
                             (settings.mass == 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : 0) |
                             (isGhost ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    _world.addRigidBody(_body.get());
}

SimulatedBody::~SimulatedBody() {
    // Bullet's world keeps a bare pointer, so the body must leave it before the members are freed.
    _world.removeRigidBody(_body.get());
}

btCollisionShape& SimulatedBody::BuildShape(std::span<const Solid> solids,
                                            const btTransform& centerOfMass) {
    for (const Solid& solid : solids) {
        _shapes.push_back(ShapeOf(solid));
    }
    if (solids.size() > 1) {
        auto compound = std::make_unique<btCompoundShape>();
        for (std::size_t i = 0; i < solids.size(); ++i) {
            const btTransform place = ToBullet(solids[i].center, solids[i].rotation);
            compound->addChildShape(centerOfMass.inverseTimes(place), _shapes[i].get());
        }
        // The compound only points to its parts, so they stay in the list as well. It goes in
        // last, where the return below finds it.
        _shapes.push_back(std::move(compound));
    }
    return *_shapes.back();
}

btTransform SimulatedBody::CenterOfMassAt(const Pose& pose) const {
    return ToBullet(pose.position, pose.rotation) * _offset;
}

Pose SimulatedBody::GetPose() const {
    const btTransform place = _body->getWorldTransform() * _offset.inverse();
    return {FromBullet(place.getOrigin()), FromBullet(place.getRotation())};
}

Vec3 SimulatedBody::Velocity() const {
    return FromBullet(_body->getLinearVelocity());
}

void SimulatedBody::TakeMotionOf(const SimulatedBody& other) {
    _body->setLinearVelocity(other._body->getLinearVelocity());
    _body->setAngularVelocity(other._body->getAngularVelocity());
}

void SimulatedBody::Teleport(const Pose& pose) {
    _body->setCenterOfMassTransform(CenterOfMassAt(pose));
    Wake();
}

void SimulatedBody::MoveScenery(const Pose& pose) {
    // Scenery that is awake keeps whatever lies on it awake too.
    if (std::exchange(_sceneryPose, pose) != pose) {
        _body->setWorldTransform(CenterOfMassAt(pose));
        // Without the argument, Bullet ignores the call for kinematic bodies.
        _body->activate(true);
    } else {
        // Bullet works out a kinematic body's velocity only while it is awake, so the last one
        // would otherwise linger and go on pushing what touches it.
        _body->setLinearVelocity({0, 0, 0});
        _body->setAngularVelocity({0, 0, 0});
        _body->setActivationState(ISLAND_SLEEPING);
    }
}

void SimulatedBody::Push(const Vec3& force, const Vec3& torque) {
    // The torque becomes a change of spin here, so that it can be clamped: a gain of 20 radians a
    // second is cut to 8 about the same axis. The limit holds for each push, not for the total
    // spin.
    const btVector3 spinGain =
        _body->getInvInertiaTensorWorld() * ToBullet(torque * Time::FixedDelta);
    _body->setAngularVelocity(_body->getAngularVelocity() +
                              ToBullet(ClampLength(FromBullet(spinGain), LargestSpinGain)));
    _body->applyCentralForce(ToBullet(force));
    Wake();
}

} // namespace engine
