/*
 * Runs tweens over simulated time and compares positions, angles and callback counts with values
 * worked out by hand. A test starts tweens on objects of the fixture's scene, lets time pass with
 * RunFor or RunFrames, and then reads the transforms. Where no ease is set, the expected numbers
 * follow OutQuad, which has covered 0.75 of the way at half time. End values are mostly compared
 * exactly and values on the way within a tolerance.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/math/curve.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float Close = 1e-3f;

class TweenTest : public EngineTest {
protected:
    Transform& NewTransform() { return GetScene().CreateObject("Thing").GetTransform(); }
};

TEST(EaseTest, FollowsTheStandardShapes) {
    struct Case {
        Ease ease;
        float atQuarter, atThreeQuarters;
    };
    // OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375. The Back shapes leave the range from 0 to
    // 1, and OutBack mirrors InBack: 1 - 0.1826 = 0.8174.
    for (auto [ease, atQuarter, atThreeQuarters] : {Case{Ease::Linear, 0.25f, 0.75f},
                                                    {Ease::InSine, 0.0761f, 0.6173f},
                                                    {Ease::OutQuad, 0.4375f, 0.9375f},
                                                    {Ease::InOutQuad, 0.125f, 0.875f},
                                                    {Ease::InCubic, 0.0156f, 0.4219f},
                                                    {Ease::InBack, -0.0641f, 0.1826f},
                                                    {Ease::OutBack, 0.8174f, 1.0641f}}) {
        SCOPED_TRACE(NameOf(ease));
        EXPECT_NEAR(Eased(ease, 0.25f), atQuarter, Close);
        EXPECT_NEAR(Eased(ease, 0.75f), atThreeQuarters, Close);
        EXPECT_EQ(Eased(ease, 1), 1);
    }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEndsExactlyOnce) {
    Transform& thing = NewTransform();
    int completions = 0;
    const Tween tween =
        Tweens::LocalMoveX(thing, 0.1f, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    // Still within the delay, so this becomes the start. Half a second into the move, x is 4.1 - 4
    // * 0.75 = 1.1; y must stay 7 throughout. The object being inactive does not hold the tween
    // up.
    thing.SetLocalPosition({4.1f, 7, 0});
    thing.GetSceneObject().SetActive(false);
    RunFor(0.75f);
    EXPECT_NEAR(thing.LocalPosition().x, 1.1f, Close);
    EXPECT_TRUE(tween.IsActive());
    RunFor(0.5f);
    EXPECT_EQ(thing.LocalPosition(), Vec3(0.1f, 7, 0));
    EXPECT_FALSE(tween.IsActive());
    // Completing a tween that has already ended must not call OnComplete again.
    tween.Complete();
    RunFor(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FollowsACurveButEndsOnItsEndValue) {
    Transform& thing = NewTransform();
    // The curve stops at 0.9, which would leave x at 9; the last step has to set the end value
    // itself.
    Tweens::LocalMoveX(thing, 10, 1).SetEase(Curve({{0, 0}, {0.5f, 1.2f}, {1, 0.9f}}));
    RunFor(0.5f);
    EXPECT_NEAR(thing.LocalPosition().x, 12, Close);
    RunFor(0.5f);
    EXPECT_EQ(thing.LocalPosition().x, 10);
}

TEST_F(TweenTest, LoopsThereAndBackOrOnAndOn) {
    struct Case {
        Loop loop;
        int passes;
        float seconds, x;
    };
    // After 2.25 seconds a Yoyo is a quarter into its third pass, going forward again, so x is 1.
    // Incremental has by then added two whole passes: 4 + 4 + 1 = 9.
    for (auto [loop, passes, seconds, x] : {Case{Loop::Yoyo, Tween::Forever, 1.25f, 3},
                                            {Loop::Yoyo, Tween::Forever, 2.25f, 1},
                                            {Loop::Yoyo, 2, 2.5f, 0},
                                            {Loop::Incremental, Tween::Forever, 2.25f, 9},
                                            {Loop::Incremental, 2, 2.5f, 8}}) {
        Transform& thing = NewTransform();
        Tweens::LocalMoveX(thing, 4, 1).SetEase(Ease::Linear).SetLoops(passes, loop);
        RunFor(seconds);
        EXPECT_NEAR(thing.LocalPosition().x, x, Close) << passes << " passes after " << seconds;
    }
}

TEST_F(TweenTest, SpinsWholeTurnsButRotatesTheShortWay) {
    Transform& spun = NewTransform();
    Transform& nearlyStraight = NewTransform();
    Transform& rotated = NewTransform();
    nearlyStraight.SetEulerAngles({0, -1e-4f, 0});
    Tweens::Spin(spun, {0, 480, 0}, 1).SetEase(Ease::Linear);
    Tweens::Spin(nearlyStraight, {0, 120, 0}, 1).SetEase(Ease::Linear);
    // From 0 to 300 the short way is 60 degrees backwards, so half of it reads as 330. The 480 of
    // the first spin must not shrink to 120 in the same manner.
    Tweens::Rotate(rotated, FromEuler({0, 300, 0}), 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(spun.EulerAngles().y, 240, 0.01f);
    EXPECT_NEAR(nearlyStraight.EulerAngles().y, 60, 0.01f);
    EXPECT_NEAR(rotated.EulerAngles().y, 330, 0.01f);
}

TEST_F(TweenTest, JumpsInItsParentsSpace) {
    Transform& parent = NewTransform();
    Transform& thing = NewTransform();
    thing.SetParent(&parent);
    Tweens::LocalJump(thing, {2, 0, 0}, 3, 2);
    // Moving the parent after the jump has started must carry the jump along: halfway, the local
    // (1, 3, 0) becomes (1, 3, 10) in the world.
    parent.SetPosition({0, 0, 10});
    RunFor(1);
    EXPECT_LT(glm::distance(thing.Position(), Vec3(1, 3, 10)), Close);
    RunFor(1);
    EXPECT_EQ(thing.Position(), Vec3(2, 0, 10));
}

TEST_F(TweenTest, OnlyRealTimeAndEmptyTweensMoveWhileTheGameStandsStill) {
    Transform& thing = NewTransform();
    Time::SetScale(0);
    // This second passes before the tweens exist. If it counted towards the real-time delay, that
    // call would already come in the single frame below.
    RunFor(1);
    std::string calls;
    Tweens::DelayedCall(thing, 0.1f, [&] { calls += "game "; });
    Tweens::DelayedCall(thing, 0.1f, [&] { calls += "real "; }, Clock::Real);
    Tweens::Scale(thing, Vec3(2), 0).OnComplete([&] { calls += "empty "; });
    // Even a tween of no length waits for the next frame, so its OnComplete can still be attached
    // after it is made.
    EXPECT_EQ(calls, "");
    RunFrames();
    EXPECT_EQ(calls, "empty ");
    EXPECT_EQ(thing.LocalScale(), Vec3(2));
    RunFor(1);
    EXPECT_EQ(calls, "empty real ");
}

TEST_F(TweenTest, KillsOrCompletesThoseOfOneObject) {
    Transform& killed = NewTransform();
    Transform& completed = NewTransform();
    Transform& bystander = NewTransform();
    int completions = 0;
    for (Transform* thing : {&killed, &completed, &bystander}) {
        Tweens::LocalMoveY(*thing, 4, 1).OnComplete([&] { ++completions; });
    }
    RunFor(0.5f);
    Tweens::KillAll(killed.GetSceneObject());
    Tweens::CompleteAll(completed.GetSceneObject());
    EXPECT_EQ(completed.LocalPosition().y, 4);
    EXPECT_EQ(completions, 1);
    RunFor(1);
    // Killing leaves y where it was at half time, 4 * 0.75 = 3, and calls nothing. The second
    // completion is the bystander's.
    EXPECT_NEAR(killed.LocalPosition().y, 3, Close);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerEvenInTheMiddleOfAStep) {
    Transform& early = NewTransform();
    Transform& during = NewTransform();
    const auto fail = [] { ADD_FAILURE() << "the owner is gone"; };
    Tweens::Move(early, Vec3(1), 1).OnComplete(fail);
    // With no length, the step that destroys the owner is also the last one, so a completion would
    // be due right after the owner is gone.
    Tweens::Value(
        during, [] { return 0.0f; }, [&](float) { during.GetSceneObject().DestroyNow(); }, 1, 0)
        .OnComplete(fail);
    early.GetSceneObject().Destroy();
    RunFor(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensAndMayThrow) {
    Transform& thing = NewTransform();
    Tween victim;
    int followers = 0;
    Tweens::DelayedCall(thing, 0, [&] {
        // The victim is made later than this call but is due in the same frame, so the kill has to
        // take effect while that frame's tweens are being stepped.
        victim.Kill();
        for (int i = 0; i < 100; ++i) {
            Tweens::DelayedCall(thing, 0, [&] { ++followers; });
        }
        throw std::runtime_error("in a completion");
    });
    victim = Tweens::DelayedCall(thing, 0, [] { ADD_FAILURE() << "it was killed"; });
    Tweens::Value(
        thing, [] { return 0.0f; }, [](float) { throw std::runtime_error("in a step"); }, 1, 5);
    RunFrames();
    // Tweens started from a callback wait for a later frame, even with no delay.
    EXPECT_EQ(followers, 0);
    RunFrames(2);
    EXPECT_EQ(followers, 100);
    // The throwing setter belongs to a tween of five seconds, yet three frames give a single
    // error: after a throw it is not stepped again. The other tweens carry on.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("in a completion"),
                                                   testing::HasSubstr("in a step")));
}

} // namespace
} // namespace engine
