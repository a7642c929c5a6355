/*
 * Tests a clip player that advances in fixed steps of real time and reports through callbacks. The
 * clips move x along a straight line, so x tells which step is on show, and `heard` tells which
 * callbacks ran and in what order.
 */
#include "utilities/gentle_animation.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace Pennick::Utils {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GentleAnimationTest : public EngineTest {
protected:
    // The type and both clips have to exist before the object that names them is placed. \"open\"
    // covers 15 units in 0.5 seconds, one unit for a step of 1/30 second.
    GentleAnimationTest() {
        Types().Add<GentleAnimation>();
        AddAsset("open", R"({"type": "AnimationClip",
            "tracks": {".": {"position": [[0, [0, 0, 0]], [0.5, [15, 0, 0]]]}}})");
        AddAsset("close", R"({"type": "AnimationClip",
            "tracks": {".": {"position": [[0, [15, 0, 0]], [0.1, [-3, 0, 0]]]}}})");
        player = Place(R"({"GentleAnimation": {}, "ClipPlayer": {"clips": ["open", "close"]}})")
                     .GetComponent<GentleAnimation>();
    }

    GentleAnimation::Callback Note() {
        // A callback gets no clip name when the clip was not found, which is noted as \"none\".
        return [this](const auto& clipName) { heard.push_back(clipName.value_or("none")); };
    }
    float X() const { return player->GetTransform().LocalPosition().x; }

    engine::Ref<GentleAnimation> player;
    std::vector<std::string> heard;
};

TEST_F(GentleAnimationTest, ShowsEveryPoseInRealTimeAndFinishesOneStepLater) {
    engine::Time::SetScale(0);
    player->Play("open", Note());
    // Two frames make a step. Step 15 shows the last pose, but the callback waits for the step
    // after it, even with game time at a standstill.
    for (int step = 1; step <= 15; ++step) {
        RunFrames(2);
        EXPECT_NEAR(X(), step, 1e-3f);
    }
    EXPECT_THAT(heard, IsEmpty());
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("open"));
}

TEST_F(GentleAnimationTest, AClipStartedByTheFinishCallbackPlays) {
    // Starts \"close\" from inside the callback that ends \"open\". Reaching -3 shows that
    // finishing the first clip does not stop the second.
    player->PlayClipByIndex(0, [this](const auto&) { player->PlayClipByIndex(1, Note()); });
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("close"));
    EXPECT_NEAR(X(), -3, 1e-3f);
}

TEST_F(GentleAnimationTest, AMissingClipCallsBackAtOnceAndLeavesTheCurrentOnePlaying) {
    player->Play("open", Note());
    player->Play("spin", Note());
    // The clips have indices 0 and 1, so 2 is just past the end and is treated like an unknown
    // name.
    player->PlayClipByIndex(2, Note());
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("none", "none", "open"));
}

TEST_F(GentleAnimationTest, ThePercentCallbackRunsOnceAtItsThreshold) {
    std::vector<float> poses;
    // Half of the way is x = 7.5, which falls between two steps, so the callback first sees the
    // pose at 8.
    player->SetOnPercentPlayed([&](const auto&) { poses.push_back(X()); }, 0.5f);
    player->Play("open", {});
    RunFor(1);
    EXPECT_THAT(poses, ElementsAre(testing::FloatNear(8, 1e-3f)));
}

TEST_F(GentleAnimationTest, GoingBackToThePoolFreezesThePoseWithoutACallback) {
    player->SetOnPercentPlayed(Note(), 0.9f);
    player->Play("open", Note());
    // Six frames are three steps, so x is 3 and the clip is a fifth of the way, well short of the
    // 0.9 threshold.
    RunFrames(6);
    player->OnUnspawn();
    RunFor(1);
    EXPECT_NEAR(X(), 3, 1e-3f);
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace Pennick::Utils
