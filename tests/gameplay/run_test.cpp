/*
 * Checks the part of a round before the boss: running, steering, recruiting, obstacles and the
 * camera. Each test lays out a short road, lets a fixed time pass and compares positions that
 * follow from the speed of 5 units a second. Play is used where the runner should move, and Load
 * alone where the crowd should stand still. Contacts are worked out from radii of 0.25 for a tooth
 * and half the box for an obstacle.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "gameplay/components/c_obstacle.h"
#include "gameplay/components/c_recruit_point.h"
#include "gameplay/gameplay_test.h"

namespace Pennick::Glimtrail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float Near = 1e-3f;

// The angle is measured from straight ahead, positive to the right: a forward of (1, 0, 0) gives
// 90. Swapping the two arguments would measure it from the x axis.
float Heading(const engine::Component& thing) {
    const Vec3 forward = thing.GetTransform().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

using RunTest = GameplayTest;

TEST_F(RunTest, RunsOnlyWhileAFingerIsDown) {
    Load({});
    // The round has started but no finger has come down yet, so the runner must stay where it is.
    Game().OnGameplayStarted.Execute();
    RunFor(1);
    EXPECT_EQ(RunnerPosition(), Vec3(0));

    Play({});
    RunFor(1);
    EXPECT_NEAR(RunnerPosition().z, 5, Near);
    EXPECT_TRUE(Member(0).anim->GetBool("IsRunning"));

    Lift();
    RunFor(1);
    EXPECT_NEAR(RunnerPosition().z, 5, Near);
    EXPECT_FALSE(Member(0).anim->GetBool("IsRunning"));
}

TEST_F(RunTest, SteersAndLeansOutsideTheDeadZone) {
    struct Case {
        float stick, drift, lean;
    };
    // Just below 0.15 nothing happens; from there on the whole push counts, with no dead zone
    // taken off: 0.15 * 5 = 0.75 in a second. The lean doesn't grow with the push but is the full
    // 25 degrees to either side.
    for (const auto& [stick, drift, lean] :
         {Case{0.149f, 0, 0}, {0.15f, 0.75f, 25}, {-0.149f, 0, 0}, {-0.6f, -3, -25}}) {
        SCOPED_TRACE(stick);
        Play({});
        RunFrames();
        Steer(stick);
        RunFor(1);
        EXPECT_NEAR(RunnerPosition().x, drift, Near);
        EXPECT_NEAR(Heading(Member(0)), lean, 0.1f);
    }
}

TEST_F(RunTest, TheRoadsEdgeHoldsTheOutermostToothAndStraightensTheCrowd) {
    Play({.teeth = {{0, 0, 0}, {1.5f, 0, 0}, {-0.5f, 0, 0}}});
    RunFrames();
    // The runner stops where the outermost tooth's edge meets the border: 4 - 1.5 - 0.25 = 2.25 on
    // the right and -4 + 0.5 + 0.25 = -3.25 on the left. Two seconds are enough to cross from one
    // to the other.
    for (const auto& [stick, x] : {std::pair(1.0f, 2.25f), {-1.0f, -3.25f}}) {
        Steer(stick);
        RunFor(2);
        EXPECT_NEAR(RunnerPosition().x, x, Near);
        EXPECT_TRUE(The<CRunner>().hitsBorder);
        // The stick is still fully pushed, yet the teeth look straight ahead because the crowd no
        // longer moves sideways.
        EXPECT_NEAR(Heading(Member(1)), 0, 0.1f);
    }
}

TEST_F(RunTest, OneTouchBringsAWholeGroupIntoTheCrowdOnce) {
    // The second group stands off to the left, out of the crowd's reach, and must stay out of it.
    // In the first group the third tooth is too far aside to be touched itself and joins through
    // the others.
    Play({.teeth = {{-0.2f, 0, 0}, {0.2f, 0, 0}},
          .road = {RecruitPoint({0, 0, 4}, {{0, 0, 0}, {0.3f, 0, 0}, {2, 0, 1}}),
                   RecruitPoint({-3, 0, 4}, {{0, 0, 0}, {0.3f, 0, 0}})}});
    // A Ref turns false once its object is gone, which is how the test below sees that the point
    // has been removed.
    const engine::Ref point = The<CRecruitPoint>();
    const engine::Ref<CRecruit> far = point->recruits.at(2);
    RunFor(0.5f);
    EXPECT_EQ(MemberCount(), 2);
    EXPECT_FALSE(far->recruitCollider->IsActiveAndEnabled());

    ASSERT_TRUE(RunUntil([&] { return MemberCount() > 2; }));
    EXPECT_FALSE(point);
    EXPECT_NEAR(far->GetTransform().Position().z, 5, 0.1f) << "it keeps its place";
    RunFor(1.1f);
    const CCrowd& crowd = The<CCrowd>();
    EXPECT_EQ(MemberCount(), 5);
    // One pulse for each of the five members, not only for the three that joined on the road.
    EXPECT_EQ(PulseCount(JoinPulse), 5);
    EXPECT_EQ(far->renderer->SharedMaterial(), crowd.crowdMat);
    EXPECT_TRUE(far->recruitCollider->IsActiveAndEnabled());
    EXPECT_TRUE(far->anim->GetBool("IsRunning"));
    // These are the crowd's own limits, seen from the runner: the far tooth at 2 plus its radius
    // gives 2.25, and the middle of -0.2 and 2 is 0.9.
    EXPECT_NEAR(crowd.runner->rightRunnerBorder, 2.25f, Near);
    EXPECT_NEAR(crowd.centerOffset, 0.9f, Near);
    // The runner's front trigger has moved to the foremost tooth, so the finish is met by the
    // tooth that gets there first.
    EXPECT_NEAR(glm::distance(crowd.runner->actionCollider->GetTransform().Position(),
                              far->GetTransform().Position()),
                0, Near);
}

TEST_F(RunTest, AToothDiesOnceHoweverManyContactsItHas) {
    Play({.teeth = {{-2, 0, 0}, {0, 0, 0}, {1, 0, 0}},
          .road = {Obstacle({-2, 0, 3}), Obstacle({-2.1f, 0, 3}),
                   Obstacle({0, 0, 12}, {}, {8, 1, 1})}});
    // The reference is taken now, because after the death Member(0) is the next tooth.
    CRecruit& left = Member(0);
    int contacts = 0;
    left.RecruitDied.Subscribe([&] { ++contacts; });
    RunFor(2);
    // Two obstacles times the tooth's two triggers make four. The event comes for each contact,
    // while the pulse and the removal from the crowd happen once.
    EXPECT_EQ(contacts, 4);
    EXPECT_EQ(PulseCount(DeathPulse), 1);
    EXPECT_EQ(MemberCount(), 2);
    EXPECT_EQ(left.renderer->SharedMaterial(), Core().alphaMat);
    EXPECT_EQ(left.anim->CurrentState().name, engine::NameHash("Hit"));
    EXPECT_FALSE(left.healthyTeeth->IsActiveSelf());
    EXPECT_TRUE(left.deathFX->IsActiveSelf());
    // The teeth at 0 and 1 remain, so the left limit is 0 - 0.25 and the middle is 0.5.
    EXPECT_NEAR(The<CRunner>().leftRunnerBorder, -0.25f, Near);
    EXPECT_NEAR(The<CCrowd>().centerOffset, 0.5f, Near);

    RunFor(2);
    EXPECT_THAT(results, ElementsAre(false));
    // The wall's near face is at 12 - 0.5 = 11.5, and a tooth touches it with its centre 0.25
    // before that.
    EXPECT_NEAR(RunnerPosition().z, 11.25f, 0.2f) << "the lost round stops the runner";
}

TEST_F(RunTest, AToothThatDiesRecruitsNobodyInTheSameStep) {
    // Both are touched at z = 2.5, as the obstacle's half depth equals a tooth's radius. Had the
    // dying tooth still recruited, there would be one member left and no lost round.
    Play({.road = {Obstacle({0, 0, 3}), RecruitPoint({0, 0, 3}, {{0, 0, 0}})}});
    RunFor(2);
    EXPECT_EQ(MemberCount(), 0);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(RunTest, APadThrowsAToothOverWhatFollows) {
    // The throw starts near z = 2.5 and is at its highest a second later, near 7.5, so the tooth
    // is well above the second obstacle when it passes z = 8.
    Play({.road = {Obstacle({0, 0, 3}, R"("obstacleType": "Jumping")"), Obstacle({0, 0, 8})}});
    const engine::Transform& tooth = Member(0).GetTransform();
    ASSERT_TRUE(RunUntil([&] { return tooth.Position().y > 0; }));
    RunFor(1);
    EXPECT_NEAR(tooth.Position().y, 2, 0.01f);
    EXPECT_NEAR(tooth.Position().z, RunnerPosition().z, Near);
    EXPECT_EQ(Member(0).anim->CurrentState().name, engine::NameHash("Jump"));
    RunFor(1);
    EXPECT_NEAR(tooth.Position().y, 0, Near);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(RunTest, ObstaclesSlideAndTurnForEverAndKillAToothThatStands) {
    Load({.teeth = {{0, 0, 0}, {2, 0, 0}},
          .road = {
              Obstacle({-2, 0, 0}, R"("obstacleType": "Moving", "moveOffset": 2, "moveTime": 1.5)"),
              Obstacle({0, 0, 9}, R"("obstacleType": "Rotating", "rotateVector": [0, 90, 0])"),
              Obstacle({1, 0, 20}, R"("obstacleType": "Moving")")}});
    const auto obstacles = GetScene().FindComponents<CObstacle>();
    // The slide goes there and back at an even pace: 2 / 1.5 * 1 = 1.3333 from -2 after a second,
    // the same place on the way back after two, and the start after three. The turn is 90 degrees
    // a second. An obstacle that moves but has no offset stays put.
    for (const auto& [x, heading] : {std::pair(-0.6667f, 90.0f), {-0.6667f, 180.0f}, {-2, 270}}) {
        RunFor(1);
        EXPECT_NEAR(obstacles[0]->GetTransform().Position().x, x, Near);
        EXPECT_NEAR(obstacles[1]->GetTransform().EulerAngles().y, heading, 0.1f);
        EXPECT_EQ(obstacles[2]->GetTransform().Position().x, 1);
    }
    // The sliding obstacle reaches x = 0 and kills the tooth there; the one at 2 is out of its
    // range.
    EXPECT_EQ(MemberCount(), 1);
}

TEST_F(RunTest, TheCameraKeepsItsDistanceExactlyAndGlidesSidewaysWithinItsLimits) {
    Play({});
    RunFrames();
    Steer(1);
    for (int frame = 0; frame < 600; ++frame) {
        const float before = Camera().Position().x;
        RunFrames();
        const float target = std::min(RunnerPosition().x, 2.0f);
        // The camera closes a sixtieth of the gap each frame, towards the runner's x but not
        // beyond 2. From 0 with the runner at 1.2 it goes to 0.02. The runner can get as far as
        // 3.75, so the limit does come into play.
        ASSERT_NEAR(Camera().Position().x, before + (target - before) / 60, 1e-5f);
        ASSERT_NEAR(Camera().Position().y, CameraStart.y, Near);
        ASSERT_NEAR(Camera().Position().z - RunnerPosition().z, CameraStart.z, Near);
    }
}

TEST_F(RunTest, ALevelsOwnCameraFollowsAndOutlivesTheLevel) {
    // Loading repeatedly shows whether cameras of replaced levels pile up under the common parent.
    Load({.hasOwnCamera = true});
    Load({.hasOwnCamera = true});
    Play({.hasOwnCamera = true});
    RunFor(1);
    EXPECT_NEAR(glm::distance(Camera().Position(), Vec3(0, 3, 1)), 0, Near);
    EXPECT_EQ(Camera().Parent()->ChildCount(), 2) << "the first camera's object and the last";
}

TEST_F(RunTest, AnAbandonedRoundStopsUndecidedAndLeavesNothingToTheNext) {
    // The obstacle slides from x = -4 to 0 in two seconds, at the very z where the runner is
    // abandoned. It reaches the standing tooth after the round is over, and that must not produce
    // a result.
    Play({.road = {Obstacle({-4, 0, 5},
                            R"("obstacleType": "Moving", "moveOffset": 4, "moveTime": 2)")}});
    RunFor(1);
    Abandon();
    Steer(1);
    RunFor(2);
    EXPECT_NEAR(glm::distance(RunnerPosition(), Vec3(0, 0, 5)), 0, Near);
    EXPECT_THAT(results, IsEmpty());

    // The stick was left at full push above, so this also shows that Play begins with a centred
    // one.
    Play({.road = {Obstacle({0, 0, 7})}});
    RunFor(1);
    EXPECT_NEAR(RunnerPosition().z, 5, Near);
    EXPECT_FALSE(RunToEnd());
}

} // namespace
} // namespace Pennick::Glimtrail
