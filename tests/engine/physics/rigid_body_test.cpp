/*
 * Lets rigid bodies fall, rest, be pushed and be blown away, and checks their heights, positions
 * and speeds against simple arithmetic. PlaceBody makes an object with a RigidBody and whatever
 * colliders its JSON names, then moves it into place from code. RunFor and RunFrames let time
 * pass, while Step advances by a single physics step where the exact count matters.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class RigidBodyTest : public EngineTest {
protected:
    /// Its top is at height 0.
    SceneObject& PlaceFloor() {
        return Place(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [20, 1, 20]}})");
    }

    // The keys are spliced into the object's JSON after the RigidBody, so they come without outer
    // braces. A "position" among them would be overwritten by the argument.
    RigidBody& PlaceBody(const Vec3& position, const std::string& keys = R"("BoxCollider": {})") {
        SceneObject& object = Place(R"({"RigidBody": {}, )" + keys + "}");
        object.GetTransform().SetPosition(position);
        return *object.GetComponent<RigidBody>();
    }

    static float HeightOf(const RigidBody& body) { return body.GetTransform().Position().y; }
    void Step() { GetRuntime().Frame(Time::FixedDelta); }
};

TEST_F(RigidBodyTest, ComesToRestOnItsCollidersAndFallsWhenTheFloorGoes) {
    SceneObject& floor = PlaceFloor();
    // Each height is the distance from the object's origin down to its lowest point. The box
    // centred 1 below its origin rests at 1 + 0.5 = 1.5; the body with two child boxes 0.5 below
    // it rests at 1.
    const std::pair<RigidBody&, float> restingHeights[] = {
        {PlaceBody({0, 2, 0}), 0.5f},
        {PlaceBody({3, 2, 0}, R"("scale": 0.5, "SphereCollider": {})"), 0.25f},
        {PlaceBody({6, 2, 0}, R"("rotation": [90, 0, 0], "CapsuleCollider": {})"), 0.5f},
        {PlaceBody({-3, 2, 0}, R"("BoxCollider": {"center": [0, -1, 0]})"), 1.5f},
        {PlaceBody({-6, 2, 0}, R"("children": [{"position": [0, -0.5, 1], "BoxCollider": {}},
                                               {"position": [0, -0.5, -1], "BoxCollider": {}}])"),
         1},
    };
    RunFor(4);
    for (const auto& [body, height] : restingHeights) {
        EXPECT_NEAR(HeightOf(body), height, 0.03f);
    }
    // Bodies at rest must notice that their support is gone. A second of free fall is about 4.9,
    // so even the one at 1.5 ends well below -2.
    floor.Destroy();
    RunFor(1);
    for (const auto& [body, height] : restingHeights) {
        EXPECT_LT(HeightOf(body), -2);
    }
}

TEST_F(RigidBodyTest, PassesThroughTriggersAndIgnoredLayersAndIsGivenUpBelowTheWorld) {
    PlaceFloor();
    Physics::SetLayersCollide(0, 3, false);
    const RigidBody* bodies[] = {
        &PlaceBody({0, 1, 0}, R"("layer": 3, "BoxCollider": {})"),
        &PlaceBody({3, 1, 0}, R"("BoxCollider": {"isTrigger": true})"),
        &PlaceBody({6, 1, 0}, R"("BoxCollider": {"enabled": false})"),
    };
    RunFor(4);
    for (const RigidBody* body : bodies) {
        EXPECT_FALSE(body->GetSceneObject().IsActiveSelf());
        EXPECT_NEAR(HeightOf(*body), Physics::WorldBottom, 1);
    }
}

TEST_F(RigidBodyTest, FollowsItsParentOnlyWhileKinematicAndCanBePutElsewhere) {
    Transform& parent = GetScene().CreateObject("parent").GetTransform();
    RigidBody& body = PlaceBody({0, 0, 0});
    body.GetTransform().SetParent(&parent);
    body.SetIsKinematic(true);
    parent.SetPosition({1, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(body.GetTransform().Position(), Vec3(1, 0, 0));

    body.SetIsKinematic(false);
    RunFor(0.5f);
    // No longer kinematic, the body belongs to the simulation: it stays at x = 1 though its parent
    // moves by 4.
    parent.SetPosition({5, 0, 0});
    RunFor(0.5f);
    EXPECT_NEAR(body.GetTransform().Position().x, 1, 1e-4f);
    EXPECT_NEAR(HeightOf(body), -4.9f, 0.25f);

    body.GetTransform().SetPosition({7, 20, 0});
    RunFrames(3);
    EXPECT_NEAR(body.GetTransform().Position().x, 7, 1e-4f);
    // The body keeps its speed when put elsewhere. After a second's fall it drops about 0.4 in
    // three frames; from rest it would hardly have left 20.
    EXPECT_NEAR(HeightOf(body), 19.6f, 0.3f);
}

TEST_F(RigidBodyTest, MovesInEveryFrameBetweenSteps) {
    const RigidBody& body = PlaceBody({0, 0, 0});
    RunFor(1);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = HeightOf(body);
        // These frames are shorter than a physics step, so some contain none. A body moved by
        // steps alone would stand still in those and jump in the others.
        GetRuntime().Frame(1.0f / 144);
        EXPECT_NEAR(HeightOf(body) - before, body.Velocity().y / 144, 0.003f);
    }
}

TEST_F(RigidBodyTest, MovingSceneryPushesASleepingBody) {
    PlaceFloor();
    const RigidBody& body = PlaceBody({0, 0.5f, 0});
    Transform& pusher =
        Place(R"({"position": [-2, 0.5, 0], "CharacterController": {}})").GetTransform();
    // Time enough for the body to come to rest and sleep, so that the push has to wake it.
    RunFor(3);
    for (int step = 0; step < 50; ++step) {
        // Fifty moves of 0.04 take the pusher from x = -2 to 0, through the place where the body
        // rests.
        pusher.SetPosition(pusher.Position() + Vec3(0.04f, 0, 0));
        Step();
    }
    EXPECT_GT(body.GetTransform().Position().x, 0.9f);
}

TEST_F(RigidBodyTest, AnExplosionActsForOneStepAndFadesWithDistance) {
    struct Case {
        float x, upwardsModifier;
        Vec3 gain;
    };
    // A force of 100 for 0.02 s, less a fifth for each unit to the box's nearest face.
    for (const auto& [x, upwardsModifier, gain] :
         {Case{1.5f, 0, {1.6f, 0, 0}}, {-3, 0, {-1, 0, 0}}, {3, 4, {0.6f, 0.8f, 0}}, {6, 3, {}}}) {
        // At x = 1.5 the nearest face is 1 away: 2 less a fifth is 1.6. At 3 it is 2.5 away, which
        // leaves 1; the modifier 4 lowers the source by 4, so the push points along (3, 4) / 5. At
        // 6 the face is 5.5 away, beyond the radius of 5.
        SCOPED_TRACE(x);
        RigidBody& body = PlaceBody({x, 0, 0});
        body.AddExplosionForce(100, {0, 0, 0}, 5, upwardsModifier);
        Step();
        // A second step shows that the force is not applied again, which would double the gain.
        Step();
        const Vec3 fall = Physics::Gravity * (2 * Time::FixedDelta);
        EXPECT_NEAR(glm::distance(body.Velocity(), gain + fall), 0, 1e-3f);
        body.GetSceneObject().DestroyNow();
    }
}

} // namespace
} // namespace engine
