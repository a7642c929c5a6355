/*
 * Plays animations on a small object tree and checks the poses, events and state changes that
 * result. A test writes clips or a state machine as JSON assets, then places an object called Root
 * that names them, lets time pass and reads Body, Panel or Lamp. Expected values follow from key
 * times, speeds and fade lengths, together with the rest pose that PlaceWith gives.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/fields.h"
#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float Close = 2e-3f;

// A component for clips to drive: tracks set its color through SetColor, and clip events call
// Click and Smash by name. Smash destroys its own object at once, and with it whatever plays the
// clip there.
class Lamp : public Component {
    ENGINE_TYPE(Lamp, Component)

public:
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Field("color", &Lamp::SetColor, &Lamp::color)
            .Method("Click", &Lamp::Click)
            .Method("Smash", &Lamp::Smash);
    }

    void SetColor(const Color& value) { color = value; }
    void Click() { ++clicks; }
    void Smash() { GetSceneObject().DestroyNow(); }

    Color color;
    int clicks = 0;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() { Types().Add<Lamp>(); }

    void AddClip(const std::string& name, const std::string& fields) {
        AddAsset(name, R"({"type": "AnimationClip", )" + fields + "}");
    }

    // Tracks address the children Body and Panel by name. Body rests at height 1, which the
    // expected positions count from. The scene owns the component returned, so the reference is
    // good as long as Root lives.
    template <class T>
    T& PlaceWith(const std::string& component) {
        return *Place(R"({"name": "Root", "Lamp": {}, )" + component + R"(, "children": [
            {"name": "Body", "position": [0, 1, 0]}, {"name": "Panel", "rect": {}}]})")
                    .GetComponent<T>();
    }

    ClipPlayer& PlacePlayer(const std::string& clips) {
        return PlaceWith<ClipPlayer>(R"("ClipPlayer": {"clips": )" + clips + "}");
    }

    Animator& PlaceAnimator(const std::string& machine, const std::string& name = "Machine") {
        AddAsset(name, R"({"type": "StateMachine", )" + machine + "}");
        return PlaceWith<Animator>(R"("Animator": {"machine": ")" + name + "\"}");
    }

    // The transition to Jump has no "from" and so can be taken out of any state, Jump included.
    // Jump's clip of 1 second runs at speed 2 and takes half a second, after which the transition
    // without a condition leads to Idle. Idle has no clip, so Body returns to its rest pose there.
    Animator& PlaceRunner() {
        return PlaceAnimator(R"("triggers": ["Jump"], "booleans": ["IsRunning"],
            "states": {
                "Idle": null,
                "Run": {"loop": true, "length": 1, "tracks": {"Body": {"position": [[0, [0, 3, 0]]]}}},
                "Jump": {"speed": 2, "clip": {"tracks": {"Body": {"scale": [[0, 1], [1, 2]]}}}}},
            "transitions": [
                {"to": "Jump", "when": "Jump", "fade": 0},
                {"from": "Idle", "to": "Run", "when": "IsRunning", "fade": 0.2},
                {"from": "Run", "to": "Idle", "unless": "IsRunning", "fade": 0.2},
                {"from": "Jump", "to": "Idle"}])");
    }

    Transform& Body() { return At("Root/Body").GetTransform(); }
    Lamp& GetLamp() { return *At("Root").GetComponent<Lamp>(); }
};

TEST_F(AnimationTest, SamplingPosesEveryKindOfFieldWithoutPlaying) {
    AddClip("pose", R"("tracks": {
        ".": {"Lamp.color": [[0, "#000000"], [1, "#ff0000"]], "Lamp.enabled": [[0, true], [0.8, false]]},
        "Body": {"rotation": [[0, 0], [1, [0, 360, 0]]], "scale": [[0, 0], [1, 4, "InQuad"]]},
        "Panel": {"position": [[0, [0, 0]], [1, [100, 40]]], "size": [[0, 0], [1, [8, 4]]]}})");
    ClipPlayer& player = PlacePlayer(R"(["pose"])");
    ClipState& state = *player.FindState("pose");
    // At 0.75 red is 0.75, the lamp is still on because its key for off comes at 0.8, the turn is
    // 270 of 360 degrees, and InQuad gives a scale of 4 * 0.75 * 0.75 = 2.25.
    state.SetNormalizedTime(0.75f);
    state.SetEnabled(true);
    player.Sample();
    state.SetEnabled(false);
    RunFor(1);

    EXPECT_NEAR(GetLamp().color.r, 0.75f, Close);
    EXPECT_TRUE(GetLamp().IsEnabled());
    EXPECT_NEAR(Body().LocalEulerAngles().y, 270, 0.1f);
    EXPECT_NEAR(Body().LocalScale().z, 2.25f, Close);
    const RectTransform& panel = *At("Root/Panel").GetRectTransform();
    EXPECT_LT(glm::distance(panel.AnchoredPosition(), Vec2(75, 30)), Close);
    EXPECT_LT(glm::distance(panel.Size(), Vec2(6, 3)), Close);

    state.SetNormalizedTime(1);
    state.SetEnabled(true);
    // Half weight mixes the clip's scale of 4 with the rest scale of 1, not with the pose sampled
    // before: (1 + 4) / 2 = 2.5. A bool cannot be mixed and takes the clip's value.
    state.SetWeight(0.5f);
    player.Sample();
    EXPECT_NEAR(Body().LocalScale().z, 2.5f, Close);
    EXPECT_FALSE(GetLamp().IsEnabled());
}

TEST_F(AnimationTest, APlayedClipEndsOnItsLastPoseAndStopsOthersOfItsLayer) {
    AddClip("grow", R"("tracks": {"Body": {"scale": [[0, 1], [0.51, 2]]}})");
    AddClip("wait", R"("loop": true, "length": 1)");
    ClipPlayer& player = PlacePlayer(R"(["grow", "wait"])");
    EXPECT_FALSE(player.Play("missing"));
    player.Play("wait");
    player.Play("grow");
    EXPECT_FALSE(player.IsPlaying("wait"));

    // The second clip of the list, "wait", moves to another layer, so playing it no longer stops
    // "grow".
    player.StateAt(1).SetLayer(1);
    player.Play("wait");
    RunFor(2);
    EXPECT_EQ(Body().LocalScale(), Vec3(2));
    EXPECT_FALSE(player.IsPlaying("grow"));
    EXPECT_TRUE(player.IsPlaying("wait"));
    player.Play("grow", PlayMode::StopAll);
    EXPECT_FALSE(player.IsPlaying("wait"));
}

TEST_F(AnimationTest, EventsComeOnceALapEvenAtTheEnds) {
    const std::string events =
        R"("length": 0.5, "events": [{"time": 0, "method": "Click"}, {"time": 0.5, "method": "Click"}])";
    AddClip("once", events);
    AddClip("loop", events + R"(, "loop": true)");
    const Lamp& once = *PlaceAnimator(R"("states": {"A": "once"})").GetComponent<Lamp>();
    const Lamp& loop =
        *PlaceWith<ClipPlayer>(R"("ClipPlayer": {"clips": ["loop"], "autoPlay": true})")
             .GetComponent<Lamp>();
    // The single run clicks at 0 and 0.5. The loop clicks at 0, then for the end of one lap and
    // the start of the next at both 0.5 and 1, which makes 1 + 2 + 2 = 5.
    RunFor(1.25f);
    EXPECT_EQ(once.clicks, 2);
    EXPECT_EQ(loop.clicks, 5);
}

TEST_F(AnimationTest, PlayingSurvivesTheLossOfATargetAndOfTheAnimatorItself) {
    // Smash and Click fall due at the same moment, so when Click's turn comes, the Lamp it would
    // call and the Animator itself are already gone.
    const Ref animator = PlaceAnimator(R"("states": {"A": {
        "tracks": {"Body": {"scale": [[0, 1], [1, 2]]}},
        "events": [{"time": 0.5, "method": "Smash"}, {"time": 0.5, "method": "Click"}]}})");
    RunFor(0.2f);
    At("Root/Body").Destroy();
    RunFor(1);
    EXPECT_FALSE(animator);
}

TEST_F(AnimationTest, BooleansCrossFadeAndUndrivenTransformsGoBackToRest) {
    Animator& animator = PlaceRunner();
    RunFrames();
    animator.SetBool("IsRunning", true);
    RunFor(0.1f);
    // Half of the 0.2 second fade from the rest height of 1 to 3 gives 2. The current state is
    // already Run, the one being faded to.
    EXPECT_NEAR(Body().LocalPosition().y, 2, Close);
    EXPECT_TRUE(animator.CurrentState().isLooping);

    // Turning back halfway starts from the pose that is showing.
    animator.SetBool("IsRunning", false);
    RunFor(0.1f);
    // Half the fade from the shown height of 2 back to 1 gives 1.5; a start from Run's own height
    // of 3 would give 2.
    EXPECT_NEAR(Body().LocalPosition().y, 1.5f, Close);
    RunFor(0.2f);
    EXPECT_EQ(Body().LocalPosition().y, 1);

    Body().SetLocalPosition(Vec3(9));
    RunFrames();
    EXPECT_EQ(Body().LocalPosition(), Vec3(9));
}

TEST_F(AnimationTest, ATriggerIsUsedOnceAndItsStateRunsAtBothSpeeds) {
    Animator& animator = PlaceRunner();
    animator.SetSpeed(0.25f);
    animator.SetTrigger("Jump");
    RunFor(1);
    EXPECT_EQ(animator.CurrentState().name, "Jump");
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, Close);
    EXPECT_NEAR(Body().LocalScale().x, 1.5f, Close);
    EXPECT_EQ(animator.FindClip("Jump")->Length(), 1);

    animator.SetTrigger("Jump");
    // The animator's 0.25 times the state's 2 plays half a clip second each second. The second
    // trigger starts Jump over, so 1.5 seconds lead to 0.75 and not past the end.
    RunFor(1.5f);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.75f, Close);
    RunFor(1);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    EXPECT_EQ(Body().LocalScale(), Vec3(1));
}

TEST_F(AnimationTest, DisablingFreezesThePoseAndStartsTheMachineOver) {
    Animator& animator = PlaceRunner();
    animator.SetTrigger("Jump");
    RunFor(0.25f);
    // This trigger is still waiting when the animator is disabled and is forgotten, while the
    // boolean set during the pause is kept. So the machine, starting over, ends up in Run and not
    // in Jump.
    animator.SetTrigger("Jump");
    animator.SetEnabled(false);
    animator.SetBool("IsRunning", true);
    RunFor(1);
    EXPECT_NEAR(Body().LocalScale().x, 1.5f, Close);

    animator.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(animator.CurrentState().name, "Run");
    EXPECT_EQ(Body().LocalPosition().y, 3);
    EXPECT_EQ(Body().LocalScale(), Vec3(1));
}

TEST_F(AnimationTest, OnlyARealTimeDriverMovesWhileTheGameStandsStill) {
    const Animator& game = PlaceAnimator(R"("states": {"A": {"length": 1}})");
    // Uses the asset "Machine" that PlaceAnimator has just added, so the two cannot change places.
    const Animator& real =
        PlaceWith<Animator>(R"("Animator": {"machine": "Machine", "realTime": true})");
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_EQ(game.CurrentState().normalizedTime, 0);
    EXPECT_NEAR(real.CurrentState().normalizedTime, 0.5f, Close);
}

TEST_F(AnimationTest, AnUnknownParameterWarnsUnlessThatIsSwitchedOff) {
    Animator& animator = PlaceRunner();
    // IsRunning is a boolean, so as a trigger it is unknown: it warns and leaves the boolean
    // alone. Fly comes after warnings are switched off and adds none.
    animator.SetTrigger("IsRunning");
    animator.SetLogsWarnings(false);
    animator.SetTrigger("Fly");
    EXPECT_FALSE(animator.GetBool("IsRunning"));
    EXPECT_EQ(Logged(LogType::Warning).size(), 1u);
}

TEST_F(AnimationTest, RefusesWhatCouldNotPlay) {
    struct Case {
        std::string machine, error;
    };
    int count = 0;
    // The first entry spells out Case so that the type of the list can be deduced. An event does
    // not lengthen a clip, so the one at 1 second, in a clip without tracks or length, lies
    // outside it.
    for (const auto& [machine, error] :
         {Case{R"("states": {})", "at least one state"},
          {R"("states": {"A": null}, "transitions": [{"to": "B"}])", "no state \"B\""},
          {R"("states": {"A": null}, "transitions": [{"to": "A", "when": "Go"}])",
           "no parameter \"Go\""},
          {R"("states": {"A": {"lenght": 1}})", "no field \"lenght\""},
          {R"("states": {"A": {"length": 1e9}})", "between 0 and 60"},
          {R"("states": {"A": {"tracks": {".": {"scale": [[1, 0], [1, 2]]}}}})", "must rise"},
          {R"("states": {"A": {"tracks": {"Tail": {"scale": [[0, 1]]}}}})", "no object \"Tail\""},
          {R"("states": {"A": {"tracks": {".": {"Lamp.watts": [[0, 1]]}}}})", "no Lamp.watts"},
          {R"("states": {"A": {"tracks": {".": {"CanvasGroup.alpha": [[0, 1], [1, 2]]}}}})",
           "CanvasGroup.alpha[1][1]: must be from 0 to 1, not 2"},
          {R"("states": {"A": {"tracks": {".": {"Image.color": [[0, [1, 0.5, 128]]]}}}})",
           "Image.color[0][1][2]: must be from 0 to 1, not 128"},
          {R"("states": {"A": {"events": [{"time": 0, "method": "Fly"}]}})", "method \"Fly\""},
          {R"("states": {"A": {"events": [{"time": 1, "method": "Click"}]}})",
           "outside the clip"}}) {
        EXPECT_THAT([&] { PlaceAnimator(machine, "Broken" + std::to_string(++count)); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(error)));
    }
}

} // namespace
} // namespace engine
