/*
 * Checks which pairs of colliders the physics step reports as touching, when it reports them, and
 * whether the shape tests behind this are exact. The event tests place colliders, subscribe
 * through Listen, and call Step, which runs one physics step and hands over what the callbacks
 * wrote into the shared list. An entry "a<b" means that a was told of b. The shape and overlap
 * tests skip the events and ask the colliders or Physics directly.
 */
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactsTest : public EngineTest {
protected:
    Collider& PlaceCollider(std::string json) {
        return *Place(std::move(json)).GetComponent<Collider>();
    }

    /// A trigger one unit across.
    Collider& Ball(std::string name, const Vec3& position) {
        auto& ball = Make<SphereCollider>(std::move(name));
        ball.SetIsTrigger(true);
        ball.GetTransform().SetPosition(position);
        return ball;
    }

    // The callback keeps a copy of the listener's name and writes to the fixture's list. Tests
    // drop the returned Subscription and still expect to hear, so dropping it must not end the
    // listening.
    Subscription Listen(Collider& collider) {
        return collider.TriggerEnters().Subscribe([this, name = collider.Name()](auto other) {
            _heard.push_back(name + "<" + other->Name());
        });
    }

    /// What was heard during one physics step.
    std::vector<std::string> Step() {
        // A frame exactly as long as the fixed time step makes one physics step. Emptying the list
        // here keeps one step's entries out of the next step's expectations.
        GetRuntime().Frame(Time::FixedDelta);
        return std::exchange(_heard, {});
    }

private:
    std::vector<std::string> _heard;
};

TEST_F(ContactsTest, EnterComesOnceToBothSidesAndAgainAfterParting) {
    Collider& gate = Ball("gate", {0, 0, 0});
    Collider& runner = Ball("runner", {0, 0, -2});
    Transform& parent = GetScene().CreateObject("parent").GetTransform();
    runner.GetTransform().SetParent(&parent);
    // The runner subscribes first, yet the gate is expected to be told first: the order of calls
    // does not follow the order of subscribing.
    Listen(runner);
    Listen(gate);
    EXPECT_THAT(Step(), IsEmpty());

    // Moving the parent alone must be noticed. The runner is 2 behind it, so it is now at z =
    // -0.5, nearer to the gate than the 1 at which two balls touch.
    parent.SetPosition({0, 0, 1.5f});
    EXPECT_THAT(Step(), ElementsAre("gate<runner", "runner<gate"));
    EXPECT_THAT(Step(), IsEmpty());
    parent.SetPosition({0, 0, 2});
    EXPECT_THAT(Step(), IsEmpty());
    // The runner is now at z = 2 and has left the gate. Parting makes no enter, but it lets the
    // next approach make one.
    parent.SetPosition({0, 0, 4});
    EXPECT_THAT(Step(), IsEmpty());
    parent.SetPosition({0, 0, 2});
    EXPECT_THAT(Step(), ElementsAre("gate<runner", "runner<gate"));
}

TEST_F(ContactsTest, ChangesOtherThanMovingAlsoMakeContacts) {
    Collider& gate = Ball("gate", {0, 0, 0});
    Collider& guest = Ball("guest", {0.5f, 0, 0});
    // The pair already overlaps in this step, with nobody listening. A listener that comes later
    // must still be told of it, as if it had just begun.
    Step();
    Listen(gate);
    EXPECT_THAT(Step(), ElementsAre("gate<guest")) << "a first listener";

    // Off and on again between two steps counts as a new contact, although no step saw the
    // collider disabled.
    guest.SetEnabled(false);
    guest.SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("gate<guest")) << "enabled while overlapping";

    gate.SetIsTrigger(false);
    guest.SetIsTrigger(false);
    EXPECT_THAT(Step(), IsEmpty());
    guest.SetIsTrigger(true);
    EXPECT_THAT(Step(), ElementsAre("gate<guest")) << "one trigger is enough";

    // The layers are given as 5, 0 here and as 0, 5 below: the rule for a pair does not depend on
    // the order.
    Physics::SetLayersCollide(5, 0, false);
    guest.GetSceneObject().SetLayer(5);
    EXPECT_THAT(Step(), IsEmpty());
    Physics::SetLayersCollide(0, 5, true);
    EXPECT_THAT(Step(), ElementsAre("gate<guest")) << "the layers collide again";
    // Layers run from 0 to 31, so 32 is the first number out of range.
    EXPECT_THROW(Physics::LayersCollide(0, 32), std::out_of_range);
}

TEST_F(ContactsTest, AStepsContactsSurviveDisablingButNotDestruction) {
    // The tooth touches the other three, each 0.9 away. Those do not touch one another: first and
    // third, for example, are about 1.27 apart.
    Collider& first = Ball("first", {-0.9f, 0, 0});
    Collider& second = Ball("second", {0.9f, 0, 0});
    Collider& third = Ball("third", {0, 0, 0.9f});
    Collider& tooth = Ball("tooth", {0, 0, 0});
    // Runs in the middle of delivering the step's contacts. The tooth, merely disabled, still gets
    // and gives its enter with second; third is destroyed, so its contact with the tooth is
    // dropped.
    first.TriggerEnters().Subscribe([&] {
        tooth.SetEnabled(false);
        third.GetSceneObject().DestroyNow();
    });
    Listen(second);
    Listen(tooth);
    EXPECT_THAT(Step(), ElementsAre("tooth<first", "second<tooth", "tooth<second"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(ContactsTest, ShapesAreTestedExactly) {
    const std::string box = R"("BoxCollider": {})";
    const std::string sphere = R"("SphereCollider": {})";
    const std::string capsule = R"("CapsuleCollider": {})";
    const std::string bar = R"("rotation": [0, 45, 0], "BoxCollider": {"size": [0.2, 1, 6]})";
    const std::string lying = R"("rotation": [0, 0, 90], "CapsuleCollider": {})";
    struct Case {
        std::string fixed, moved;
        Vec3 inside, outside;
        /// Of the fixed one. Only code can mirror an object: assets refuse a negative scale.
        Vec3 scale{1};
    };
    // Each case has a position just within reach and one just beyond it. Two balls at (0.7, 0.7)
    // are 0.99 apart and touch; at (0.72, 0.72) they are 1.02 apart and do not. The turned bar is
    // there because its upright bounds would still overlap at the outside position. In the last
    // case, a scale of -4 puts the box's centre at x = -4 and its sides at -6 and -2, so a ball at
    // -6.4 reaches it and one at -1.4 does not.
    const Case cases[] = {
        {sphere, sphere, {0.7f, 0.7f, 0}, {0.72f, 0.72f, 0}},
        {box, sphere, {0.85f, 0.85f, 0}, {0.86f, 0.86f, 0}},
        {box, box, {0.99f, 0.99f, 0.99f}, {1.01f, 0.99f, 0.99f}},
        {box, box, {0, 0, 0}, {0, 0, 1.01f}},
        {bar, box, {1.56f, 0, 0.44f}, {1.58f, 0, 0.42f}},
        {bar, capsule, {1.42f, 1, 0.58f}, {1.43f, 1, 0.57f}},
        {capsule, capsule, {0.7f, 1.7f, 0}, {0.72f, 1.72f, 0}},
        {capsule, capsule, {0.7f, 0, 0.7f}, {0.72f, 0, 0.72f}},
        {lying, sphere, {1.49f, 0, 0}, {0, 1.01f, 0}},
        {R"("BoxCollider": {"center": [1, 0, 0]})",
         sphere,
         {-6.4f, 0, 0},
         {-1.4f, 0, 0},
         {-4, 1, 1}},
    };
    for (const auto& [fixed, moved, inside, outside, scale] : cases) {
        SCOPED_TRACE(fixed + " and " + moved);
        Collider& first = PlaceCollider("{" + fixed + "}");
        first.GetTransform().SetLocalScale(scale);
        Collider& second = PlaceCollider("{" + moved + "}");
        for (const auto& [position, overlaps] : {std::pair(inside, true), {outside, false}}) {
            second.GetTransform().SetPosition(position);
            // Asked both ways round, since the answer for two different shapes must not depend on
            // which one is asked.
            EXPECT_EQ(first.WorldSolid().Overlaps(second.WorldSolid()), overlaps);
            EXPECT_EQ(second.WorldSolid().Overlaps(first.WorldSolid()), overlaps);
        }
    }
}

TEST_F(ContactsTest, FindsWhatTestingEveryPairFinds) {
    // A fixed seed gives the same moves in each run, so a failing step can be repeated.
    RandomGenerator random(7);
    const auto somewhere = [&] {
        return Vec3{random.Range(0.0f, 3.0f), 0, random.Range(0.0f, 30.0f)};
    };
    std::vector<Collider*> balls;
    for (int i = 0; i < 70; ++i) {
        balls.push_back(&Ball(std::to_string(i), somewhere()));
        balls.back()->SetIsTrigger(i % 2 == 0);
        if (i % 3 == 0) {
            Listen(*balls.back());
        }
    }
    std::set<std::string> touching;
    for (int step = 0; step < 50; ++step) {
        balls[random.Range(0, 70)]->GetTransform().SetPosition(somewhere());
        // One switch per step matters: a ball turned off and on between two steps would enter
        // again, which the comparison with the step before could not foresee.
        balls[random.Range(0, 70)]->SetEnabled(random.Value() < 0.7f);

        const std::set<std::string> before = std::exchange(touching, {});
        std::vector<std::string> entered;
        // Steps by three to visit just the balls that were given a listener above.
        for (std::size_t i = 0; i < balls.size(); i += 3) {
            const Collider& ball = *balls[i];
            for (const Collider* other : balls) {
                const std::string pair = ball.Name() + "<" + other->Name();
                if (other != &ball && ball.IsEnabled() && other->IsEnabled() &&
                    (ball.IsTrigger() || other->IsTrigger()) &&
                    glm::distance(ball.WorldSolid().center, other->WorldSolid().center) <= 1) {
                    touching.insert(pair);
                    if (!before.contains(pair)) {
                        entered.push_back(pair);
                    }
                }
            }
        }
        // The expected pairs come in the order of this loop, not in that of the engine, so order
        // is left out of the comparison.
        ASSERT_THAT(Step(), testing::UnorderedElementsAreArray(entered)) << "step " << step;
    }
}

TEST_F(ContactsTest, BoundsAndOverlapsSeeTheChangesOfTheSameFrame) {
    Collider& trigger = Ball("trigger", {9, 0, 0});
    Collider& wall = PlaceCollider(R"({"layer": 31, "BoxCollider": {"enabled": false}})");
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 2), IsEmpty());

    // The test runs no frame between these changes and the queries, which must see them anyway.
    // The ball at 2.4 reaches in to 1.9, within the sphere of radius 2.
    trigger.GetTransform().SetPosition({2.4f, 0, 0});
    wall.SetEnabled(true);
    wall.GetTransform().SetEulerAngles({0, 45, 0});
    EXPECT_NEAR(wall.WorldBounds().extents.x, 0.7071f, 1e-4f);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 2), ElementsAre(&trigger, &wall));
    // The mask 1 has just the bit of layer 0, which leaves out the wall on layer 31.
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 2, 1), ElementsAre(&trigger));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 2, Physics::AllLayers, TriggerQuery::Ignore),
                ElementsAre(&wall));
}

TEST_F(ContactsTest, ShapesWithoutSizeAreRefused) {
    EXPECT_THROW(Place(R"({"BoxCollider": {"size": [1, 0, 1]}})"), AssetError);
    EXPECT_THROW(Place(R"({"CharacterController": {"radius": -1}})"), AssetError);
    EXPECT_THROW(Place(R"({"RigidBody": {"mass": 0}})"), AssetError);
}

} // namespace
} // namespace engine
