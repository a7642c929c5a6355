/*
 * Runs the dynamic bodies through Bullet and writes the results to their transforms. Each step
 * gathers the enabled bodies and solid colliders into actors, drops actors that were not gathered,
 * and rebuilds those whose parts differ from what was built. After Bullet's step, each body's pose
 * is stored beside the one before it, and ShowBetweenSteps blends the two for drawing. The
 * transform therefore often holds a blended pose, while the simulation goes on from its own.
 */
#include "engine/physics/dynamics.h"

#include <optional>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/math/scalar.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulated_body.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Bullet's own pools take megabytes. More pairs than this come from the heap.
constexpr int PooledPairs = 256;
/// Enough for debris, which nobody stacks.
constexpr int SolverIterations = 6;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return info;
}

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& layers) : _layers(layers) {}

    // This callback replaces Bullet's own group and mask test. Bullet keeps the collision object
    // in the proxy's client pointer, which the casts rely on. Two kinematic objects are left out
    // since neither can be pushed.
    bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override {
        const auto& first = *static_cast<const btCollisionObject*>(one->m_clientObject);
        const auto& second = *static_cast<const btCollisionObject*>(other->m_clientObject);
        return !(first.isKinematicObject() && second.isKinematicObject()) &&
               _layers.Collide(SimulatedBody::LayerOf(first), SimulatedBody::LayerOf(second));
    }

private:
    const LayerMatrix& _layers;
};

/// What must stay the same about a collider for its shape in Bullet to hold.
struct Part {
    Ref<Collider> collider;
    std::uint32_t revision = 0;
    // Bullet asks the filter when a pair forms and then remembers the pair, so a new matrix takes
    // effect by rebuilding the shapes.
    std::uint32_t layersRevision = 0;
    int layer = 0;
    Vec3 scale;

    bool operator==(const Part&) const = default;
};

Pose WorldPoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

Pose LocalPoseOf(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation()};
}

} // namespace

// The order of the members matters: each is built after those it points to, and the world is
// destroyed before them.
struct Dynamics::Simulation {
    explicit Simulation(const LayerMatrix& layerMatrix) : layers(layerMatrix) {
        world.setGravity(ToBullet(Physics::Gravity));
        world.getSolverInfo().m_numIterations = SolverIterations;
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    const LayerMatrix& layers;
    PairFilter filter{layers};
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A dynamic body with its colliders, or one collider of the scenery.
struct Dynamics::Actor {
    bool NeedsBuilding() const { return !simulated || parts != builtParts; }

    void Build(btDynamicsWorld& world, const Pose& pose, const SimulatedBody::Settings& settings) {
        std::vector<Solid> solids;
        for (const Part& part : parts) {
            solids.push_back(part.collider->WorldSolid());
        }
        // The old body must live until its motion has been taken over; the assignment below then
        // destroys it.
        auto built = std::make_unique<SimulatedBody>(world, solids, pose, settings);
        if (simulated) {
            built->TakeMotionOf(*simulated);
        }
        simulated = std::move(built);
        builtParts = parts;
    }

    void Show(Transform& transform, const Pose& pose) {
        transform.SetPosition(pose.position);
        transform.SetRotation(pose.rotation);
        // Read back from the transform rather than taken from `pose`, so that rounding on the way
        // to local space does not look like a move by code.
        shownLocalPose = LocalPoseOf(transform);
    }

    // True for an actor that was never shown, as an empty optional equals no pose; that is how a
    // new body gets its starting pose. Local poses are compared, so a parent that moves does not
    // count as moving the body.
    bool WasMovedByCode(const Transform& transform) const {
        return LocalPoseOf(transform) != shownLocalPose;
    }

    /// Empty for scenery.
    Ref<RigidBody> body;
    bool isPresent = false;
    std::vector<Part> parts;
    std::vector<Part> builtParts;
    std::unique_ptr<SimulatedBody> simulated;
    Pose beforeStep;
    Pose afterStep;
    std::optional<Pose> shownLocalPose;
};

Dynamics::Dynamics(const LayerMatrix& layers) : _simulation(std::make_unique<Simulation>(layers)) {}

// Defined here because the owning pointers need the complete Simulation and Actor.
Dynamics::~Dynamics() = default;

void Dynamics::Step(Roster<RigidBody>& bodies, Roster<Collider>& colliders) {
    Gather(bodies, colliders);
    // This must come before the preparation: an absent actor has had its parts cleared, and
    // PrepareScenery reads the first one.
    DropAbsentActors();
    for (const auto& [serial, actor] : _actors) {
        if (actor->body) {
            PrepareBody(*actor, *actor->body);
        } else {
            PrepareScenery(*actor);
        }
    }
    // With 0 substeps, Bullet advances once by exactly this time and keeps no remainder of its
    // own.
    _simulation->world.stepSimulation(Time::FixedDelta, 0);
    for (const auto& [serial, actor] : _actors) {
        if (actor->body) {
            FinishBody(*actor, *actor->body);
        }
    }
}

// A fraction of 0.25 between x = 2 and x = 4 shows 2.5. Bodies may have been destroyed or disabled
// since the step, hence the checks. One that code has moved is left where it is, for the next
// PrepareBody to pick up.
void Dynamics::ShowBetweenSteps(float fraction) {
    for (const auto& [serial, actor] : _actors) {
        const RigidBody* body = actor->body.Get();
        if (body != nullptr && body->_seat.IsTaken() &&
            !actor->WasMovedByCode(body->GetTransform())) {
            const Pose& from = actor->beforeStep;
            const Pose& to = actor->afterStep;
            actor->Show(body->GetTransform(), {Lerp(from.position, to.position, fraction),
                                               Slerp(from.rotation, to.rotation, fraction)});
        }
    }
}

void Dynamics::Gather(Roster<RigidBody>& bodies, Roster<Collider>& colliders) {
    // Everything counts as absent until the rosters name it again. The parts are listed afresh,
    // while builtParts stays for the comparison.
    for (const auto& [serial, actor] : _actors) {
        actor->isPresent = false;
        actor->parts.clear();
    }
    const auto enter = [this](std::uint64_t serial) -> Actor& {
        std::unique_ptr<Actor>& actor = _actors[serial];
        if (!actor) {
            actor = std::make_unique<Actor>();
        }
        actor->isPresent = true;
        return *actor;
    };
    bodies.ForEach([&](RigidBody& body) { enter(body._serial).body = body; });
    colliders.ForEach([&](Collider& collider) {
        if (collider.IsTrigger()) {
            return;
        }
        const SceneObject& object = collider.GetSceneObject();
        const auto* body = object.GetComponentInParents<RigidBody>();
        // Under a disabled body, each collider becomes scenery of its own.
        const bool isScenery = body == nullptr || !body->_seat.IsTaken();
        enter(isScenery ? collider._serial : body->_serial)
            .parts.push_back({collider, collider._revision, _simulation->layers.Revision(),
                              object.Layer(), object.GetTransform().WorldScale()});
    });
}

void Dynamics::DropAbsentActors() {
    if (std::erase_if(_actors, [](const auto& entry) { return !entry.second->isPresent; }) == 0) {
        return;
    }
    // A sleeping body may have lain on what is gone.
    for (const auto& [serial, actor] : _actors) {
        if (actor->simulated) {
            actor->simulated->Wake();
        }
    }
}

// A scenery actor is keyed by its collider's serial, so its one part is that collider. The pose is
// passed on at every step, which is why a mere move needs no rebuilding.
void Dynamics::PrepareScenery(Actor& actor) {
    const Part& part = actor.parts.front();
    const Pose pose = WorldPoseOf(part.collider->GetTransform());
    if (actor.NeedsBuilding()) {
        actor.Build(_simulation->world, pose, {.layer = part.layer});
    }
    actor.simulated->MoveScenery(pose);
}

void Dynamics::PrepareBody(Actor& actor, RigidBody& body) {
    Transform& transform = body.GetTransform();
    if (actor.WasMovedByCode(transform)) {
        // FinishBody turns this into the start of the next blend, so a body that code has moved
        // does not sweep across from its old place.
        actor.afterStep = WorldPoseOf(transform);
        if (actor.simulated) {
            actor.simulated->Teleport(actor.afterStep);
        }
    } else if (actor.NeedsBuilding()) {
        // The colliders are measured where the body is, not where it was last drawn.
        actor.Show(transform, actor.afterStep);
    }
    if (actor.NeedsBuilding()) {
        actor.Build(_simulation->world, actor.afterStep,
                    {body._mass, body._friction, body._bounciness, body.GetSceneObject().Layer()});
    }
    if (body._pendingForce != Vec3(0)) {
        actor.simulated->Push(body._pendingForce, body._pendingTorque);
        body._pendingForce = body._pendingTorque = Vec3(0);
    }
}

void Dynamics::FinishBody(Actor& actor, RigidBody& body) {
    // The exchange hands the last result to beforeStep while the new pose takes its place.
    actor.beforeStep = std::exchange(actor.afterStep, actor.simulated->GetPose());
    actor.Show(body.GetTransform(), actor.afterStep);
    body._velocity = actor.simulated->Velocity();
    if (actor.afterStep.position.y < Physics::WorldBottom) {
        // A body switched off here is no longer gathered in the next step, and its actor is
        // dropped then.
        body.GetSceneObject().SetActive(false);
    }
}

} // namespace engine
