/*
 * Tests the helpers around scene objects: delayed actions, marks sent between instances, timers,
 * routines that outlive a scene, asset singletons, and copying or clearing children and materials.
 * Most tests build a small scene, run a known number of frames or seconds and compare counters.
 * Timing is therefore exact to the frame, and several expected values depend on the order in which
 * actions are started.
 */
#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"
#include "utilities/asset_singleton.h"
#include "utilities/base_scene_object.h"
#include "utilities/behaviour_extensions.h"
#include "utilities/routine_manager.h"
#include "utilities/scene_object_extensions.h"

namespace {

using namespace BehaviourExtensions;
using namespace Pennick::Utils;
using namespace SceneObjectExtensions;
using testing::ElementsAre;

// Makes the base class's delaying and triggering methods callable from the tests.
class Actor : public BaseSceneObject {
    ENGINE_TYPE(Actor, BaseSceneObject)

public:
    using BaseSceneObject::Call;
    using BaseSceneObject::OnEndOfFrame;
    using BaseSceneObject::OnNextFrame;
    using BaseSceneObject::Trigger;
    using BaseSceneObject::WaitForFrames;
    using BaseSceneObject::WaitingForInitialize;

    // Must be set on every living actor before a mark is triggered, since OnTrigger writes through
    // it unchecked.
    std::string* heardBy = nullptr;

private:
    void OnTrigger(TriggerMark) override { *heardBy += Name(); }
};

class Tuning : public AssetSingleton<Tuning> {
    ENGINE_TYPE(Tuning, AssetSingleton)

public:
    static void Describe(engine::TypeBuilder<Tuning>& type) { type.Field("level", &Tuning::level); }

    int level = 0;

private:
    // Marks an instance made from defaults: 0 becomes 100, while a level read from a file comes
    // out unchanged.
    void OnCreate() override { level += 100; }
};

// Waits before it counts, so the frame it starts in adds nothing. It never ends by itself, so
// `frames` must live until the routine is stopped.
engine::Routine CountFrames(int* frames) {
    for (;;) {
        co_await engine::NextFrame();
        ++*frames;
    }
}

using SceneUtilitiesTest = EngineTest;

TEST_F(SceneUtilitiesTest, DelayedActionsRunInTheirFrames) {
    auto& actor = Make<Actor>();
    std::vector<std::string> ran;
    const auto note = [&](std::string name) {
        return [&ran, name] { ran.push_back(name + std::to_string(engine::Time::FrameNumber())); };
    };
    // The inner actions are all started in frame 1. Waiting 0 frames runs at once, so \"now\"
    // comes first although it is asked for last. Two frames lead to frame 3, and a delay of three
    // frames' time is over in frame 5.
    actor.WaitForFrames(1, [&] {
        actor.Call(3 * FrameSeconds, note("call"));
        actor.WaitForFrames(2, note("frames"));
        actor.OnNextFrame(note("next"));
        actor.OnEndOfFrame(note("end"));
        actor.WaitForFrames(0, note("now"));
    });
    RunFrames(9);
    EXPECT_THAT(ran, ElementsAre("now1", "end1", "next2", "frames3", "call5"));
}

TEST_F(SceneUtilitiesTest, DeactivationDropsADelayedActionAndLaterOnesRunAtOnce) {
    auto& actor = Make<Actor>();
    int dropped = 0, immediate = 0;
    EXPECT_TRUE(actor.Call(0.1f, [&] { ++dropped; }));
    // Deactivation throws away the waiting action, and activating the object again does not bring
    // it back.
    actor.GetSceneObject().SetActive(false);
    // An inactive object cannot wait, so the action runs within the call and the result is false.
    EXPECT_FALSE(actor.Call(0.1f, [&] { ++immediate; }));
    // A missing action is accepted here too.
    EXPECT_FALSE(actor.OnNextFrame(nullptr));
    EXPECT_EQ(immediate, 1);
    actor.GetSceneObject().SetActive(true);
    RunFor(1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(SceneUtilitiesTest, WaitingForAnObjectActsAtOnceWhenItIsThereActiveOrNot) {
    auto& actor = Make<Actor>();
    const engine::Ref<engine::Object> there = &actor.GetSceneObject();
    engine::SceneObject& doomed = GetScene().CreateObject("Gone");
    const engine::Ref<engine::Object> gone = &doomed;
    doomed.DestroyNow();
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        actor.GetSceneObject().SetActive(active);
        int ran = 0;
        // The amounts 1, 10 and 100 would show in the sum which of the actions ran. Neither a
        // destroyed object nor null sets one off, at once or some frames later.
        actor.WaitingForInitialize(there, [&] { ++ran; });
        actor.WaitingForInitialize(gone, [&] { ran += 10; });
        actor.WaitingForInitialize(nullptr, [&] { ran += 100; });
        EXPECT_EQ(ran, 1);
        RunFrames(3);
        EXPECT_EQ(ran, 1);
    }
}

TEST_F(SceneUtilitiesTest, AMarkReachesEveryLivingInstanceInOrder) {
    std::string heardBy;
    for (const char* name : {"a", "b", "c", "d"}) {
        Make<Actor>(name).heardBy = &heardBy;
    }
    // An inactive actor still hears the mark and a destroyed one does not. The actor that triggers
    // it hears it as well, in its turn.
    At("a").SetActive(false);
    At("b").DestroyNow();
    At("d").GetComponent<Actor>()->Trigger(TriggerMark::FullHp);
    EXPECT_EQ(heardBy, "acd");
}

TEST_F(SceneUtilitiesTest, TimersFireOnTheirClockAndAtMostOnceAFrame) {
    struct Case {
        float delay;
        bool repeatable, ignoreTimeScale;
        int firesInTwoSeconds;
    };
    engine::Time::SetScale(0.5f);
    auto& actor = Make<Actor>();
    // At half speed two real seconds are one game second: 0.9 fits and 1.1 does not, unless the
    // scale is ignored. Repeating every 0.45 seconds gives 2 in game time (0.45, 0.9) and 4 in
    // real time (up to 1.8). A delay of 0 fires once a frame and does not loop within one.
    for (const Case& test : {Case{0.9f, false, false, 1},
                             {1.1f, false, false, 0},
                             {1.1f, false, true, 1},
                             {0.45f, true, false, 2},
                             {0.45f, true, true, 4},
                             {0, true, true, 121}}) {
        int fires = 0;
        engine::RoutineHandle timer = StartBehaviourTimer(actor, test.delay, test.repeatable,
                                                          test.ignoreTimeScale, [&] { ++fires; });
        RunFor(2);
        StopBehaviourTimer(actor, timer);
        // Runs on after the stop, so a timer that was still going would spoil the count.
        RunFor(2);
        EXPECT_EQ(fires, test.firesInTwoSeconds) << test.delay << " " << test.ignoreTimeScale;
        EXPECT_FALSE(timer);
    }
    // Without a behaviour to run on there is no timer, and the handle is empty.
    EXPECT_FALSE(StartBehaviourTimer(nullptr, 1, [] {}));
}

TEST_F(SceneUtilitiesTest, StoppingATimerThroughAnotherBehaviourLeavesItRunning) {
    auto& owner = Make<Actor>("Owner");
    auto& other = Make<Actor>("Other");
    int fires = 0;
    engine::RoutineHandle timer = StartBehaviourTimer(owner, 0.5f, true, [&] { ++fires; });
    // Needed because stopping through the wrong behaviour empties the handle passed in but leaves
    // the timer going. Only the copy can still reach it.
    engine::RoutineHandle copy = timer;
    StopBehaviourTimer(other, timer);
    EXPECT_FALSE(timer);
    RunFor(1.1f);
    EXPECT_EQ(fires, 2);
    StopBehaviourTimer(owner, copy);
    RunFor(1);
    EXPECT_EQ(fires, 2);
}

TEST_F(SceneUtilitiesTest, HostedRoutinesOutlastTheScene) {
    int frames = 0;
    Types().Add<RoutineManager>();
    // Routines need their host, which is there only after the runtime has started.
    EXPECT_THROW(RoutineExtension::Run(CountFrames(&frames)), std::logic_error);
    GetRuntime().Start();

    const engine::RoutineHandle routine = RoutineExtension::Run(CountFrames(&frames));
    AddAsset("Scenes/Empty", "{}");
    // Replaces the scene while the routine runs; the count still reaches 3, one for each frame
    // until the stop.
    GetScene().Load("Empty");
    RunFrames(3);
    RoutineExtension::Stop(routine);
    RunFrames(3);
    EXPECT_EQ(frames, 3);
}

TEST_F(SceneUtilitiesTest, AnAssetSingletonIsItsFileOrElseOneDefault) {
    EXPECT_EQ(&Tuning::Instance(), &Tuning::Instance());
    EXPECT_EQ(Tuning::Instance().level, 100);

    AddAsset("Tuning", R"({"type": "Tuning", "level": 7})");
    // A new run forgets the default instance made above, and the type has to be registered again
    // before the file can be read.
    NewRun();
    Types().Add<Tuning>();
    EXPECT_EQ(Tuning::Instance().level, 7);
}

TEST_F(SceneUtilitiesTest, ACopyIsActiveAtItsParentsOriginAndMayKeepItsOffsets) {
    // Set up to differ from what the copy must have: it is inactive, twice the size and away from
    // the origin.
    AddAsset("Card", R"({"active": false, "scale": 2, "rect": {"position": [30, 40]}})");
    const auto card = engine::LoadAsset<engine::Template>("Card");
    engine::SceneObject& parent = GetScene().CreateRectObject("Table");
    for (const bool saveOffsets : {false, true}) {
        const engine::SceneObject& copy = InstantiateInParent(*card, parent, saveOffsets);
        EXPECT_TRUE(copy.IsActiveInHierarchy());
        EXPECT_EQ(GetFullHierarchyName(&copy.GetTransform(), " > "), "Table > Card");
        // The card's scale of 2 is reset in both cases; only the offsets can be kept.
        EXPECT_EQ(copy.GetTransform().LocalScale(), engine::Vec3(1));
        EXPECT_EQ(copy.GetRectTransform()->AnchoredPosition(),
                  saveOffsets ? engine::Vec2(30, 40) : engine::Vec2(0));
    }
}

TEST_F(SceneUtilitiesTest, RemovingChildrenVisitsThemAllLastFirst) {
    const engine::Transform& parent =
        Place(R"({"children": [{"id": "a"}, {"id": "b"}, {"id": "c"}, {"id": "d"}]})")
            .GetTransform();
    const engine::Ref first = parent.Child(0);
    std::string visited;
    // The callback's answer decides: false for \"b\" keeps that child. Going from last to first, a
    // removal does not shift the children still to be visited.
    RemoveAllChildren(&parent, [&](engine::SceneObject& child) {
        visited += child.Name();
        return child.Name() != "b";
    });
    EXPECT_EQ(visited, "dcba");
    ASSERT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(parent.Child(0).Name(), "b");
    // The children have left the parent already; the reference to \"a\" is checked after a frame
    // has passed.
    RunFrames();
    EXPECT_FALSE(first);
}

TEST_F(SceneUtilitiesTest, ClearingMaterialsSparesWhatOtherObjectsDrawWith) {
    const auto authored = engine::LoadAsset<engine::Material>("Materials/Road");
    // Three kinds of material are in play: one loaded from an asset, one copied at run time, and
    // one that the child makes for itself below.
    const auto shared = authored->Copy();
    auto& plain = Make<engine::MeshRenderer>();
    plain.SetSharedMaterials({authored, shared});
    auto& tinted =
        CreateEmptyChild(plain.GetSceneObject(), "Child").AddComponent<engine::MeshRenderer>();
    tinted.SetSharedMaterial(authored);
    const auto own = tinted.OwnMaterial();

    // Reaches the child too, but destroys only the material that a renderer owns.
    ClearMaterials(plain.GetSceneObject());
    EXPECT_TRUE(own->IsDestroyed());
    EXPECT_FALSE(shared->IsDestroyed());
    // Goes further and destroys the run-time copy, yet spares the loaded asset, which other
    // objects may draw with.
    ClearSharedMaterials(plain.GetSceneObject());
    EXPECT_TRUE(shared->IsDestroyed());
    EXPECT_FALSE(authored->IsDestroyed());
}

} // namespace
