/*
 * Follows scene objects from creation to the end of a run: hook order, destruction, scene loading,
 * delayed calls, transforms, rectangles and pooling. Witness components write their hooks into a
 * journal that the fixture provides to the runtime, and tests build objects, drive frames and
 * compare the entries. Take empties the journal, so a check sees just what happened since the last
 * one, and a bare Take discards the entries of the setup.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

/// Writes its hooks down as "name.hook", and may act inside one of them.
class Witness : public Behaviour {
    ENGINE_TYPE(Witness, Behaviour)

public:
    // CallLater looks a method up by its registered name, so Ring has to be listed here.
    static void Describe(TypeBuilder<Witness>& type) { type.Method("Ring", &Witness::Ring); }

    std::map<std::string, std::function<void()>> reactions;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnApplicationQuit() override { Note("quit"); }
    void Ring() { Note("ring"); }

    // The entry is written before the reaction, so a hook that throws or destroys its object still
    // shows in the journal.
    void Note(const std::string& hook) {
        (*Runtime::Current().Backend<Journal>()).push_back(Name() + "." + hook);
        if (reactions.contains(hook)) {
            // Swapped out before it runs, so a reaction that sets off the same hook again does not
            // recurse, and one that throws does so once.
            std::exchange(reactions[hook], [] {})();
        }
    }
};

class QuietWitness : public Witness {
    ENGINE_TYPE(QuietWitness, Witness)
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Types().Add<Witness>();
        // Has to come before the first Witness is created, as Note writes to this journal.
        GetRuntime().Provide(_journal);
    }

    Journal Take() { return std::exchange(*_journal, {}); }
    Witness& WitnessAt(std::string_view path) { return *At(path).GetComponent<Witness>(); }

    // C starts inactive and gets no hook, not even created, until it is activated.
    SceneObject& PlaceFamily() {
        return Place(R"({"name": "A", "Witness": {}, "children": [
            {"name": "B", "Witness": {}}, {"name": "C", "active": false, "Witness": {}}]})");
    }

private:
    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
};

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

} // namespace

TEST_F(SceneTest, HooksComeInLifecycleOrder) {
    const Ref root(PlaceFamily());
    EXPECT_THAT(Take(), ElementsAre("A.created", "A.enabled", "B.created", "B.enabled"));

    // This much time gives exactly one physics step.
    GetRuntime().Frame(Time::FixedDelta);
    EXPECT_THAT(Take(), ElementsAre("A.first", "B.first", "A.step", "B.step", "A.frame", "B.frame",
                                    "A.after", "B.after"));

    At("A/C").SetActive(true);
    At("A/C").SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("C.created", "C.enabled"));

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("A.disabled", "B.disabled", "C.disabled", "A.enabled",
                                    "B.enabled", "C.enabled"));

    At("A/C").DestroyNow();
    Take();
    // Each phase goes through all objects before the next begins, so both quit hooks come before
    // the first disabled one.
    EndRun();
    EXPECT_THAT(Take(), ElementsAre("A.quit", "B.quit", "A.disabled", "B.disabled", "A.destroyed",
                                    "B.destroyed"));
}

TEST_F(SceneTest, WhatIsEnabledInAFrameHookGetsItsFirstAndAfterHooksInThatFrame) {
    PlaceFamily();
    WitnessAt("A/B").SetEnabled(false);
    WitnessAt("A").reactions["frame"] = [&] { At("A/C").SetActive(true); };
    Take();
    // No time passes, so no physics step runs. C joins during the frame hooks and gets no frame
    // hook of its own this time.
    GetRuntime().Frame(0);
    EXPECT_THAT(Take(), ElementsAre("A.first", "A.frame", "C.created", "C.enabled", "C.first",
                                    "A.after", "C.after"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndSparesChildrenMovedAway) {
    const Ref root(PlaceFamily());
    const Ref moved(At("A/B"));
    const Ref left(At("A/C"));
    root->Destroy();
    // Destroy only marks the tree. What belongs to it is settled at the frame's end, when B has
    // left and C has not.
    moved->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(root);
    RunFrames();

    EXPECT_FALSE(root);
    EXPECT_FALSE(left);
    EXPECT_TRUE(moved->IsActiveInHierarchy());
    EXPECT_EQ(GetScene().ObjectCount(), 1);
    // The new object may reuse root's slot, yet root must still count as dead instead of leading
    // to it.
    GetScene().CreateObject("takes the free slot");
    EXPECT_THAT([&] { root->Name(); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("SceneObject")));
}

TEST_F(SceneTest, AChildThatItsDyingParentMovesAwayLivesOn) {
    for (const char* hook : {"disabled", "destroyed"}) {
        SCOPED_TRACE(hook);
        SceneObject& root = PlaceFamily();
        const Ref child(At("A/B"));
        // The child leaves in the middle of the teardown, so the children to destroy cannot be
        // fixed before the parent's hooks have run.
        WitnessAt("A").reactions[hook] = [child] { child->GetTransform().SetParent(nullptr); };
        Take();
        root.DestroyNow();
        RunFrames();

        const Journal journal = Take();
        EXPECT_THAT(journal, testing::Contains("B.frame"));
        EXPECT_THAT(journal, testing::Not(testing::Contains("B.destroyed")));
        // Removes the survivor, so that the next round starts with an empty scene.
        child->DestroyNow();
    }
}

TEST_F(SceneTest, AnyHookMayDestroyItsOwnTree) {
    for (const char* hook : {"first", "step", "frame", "after", "disabled", "destroyed"}) {
        SCOPED_TRACE(hook);
        const Ref root(PlaceFamily());
        WitnessAt("A/B").reactions[hook] = [root] { root->DestroyNow(); };
        // Marking B makes its disabled and destroyed hooks come up at the frame's end. For the
        // earlier hooks the whole tree is gone by then, and the mark must not destroy anything
        // twice.
        At("A/B").Destroy();
        Take();
        GetRuntime().Frame(Time::FixedDelta);
        const Journal journal = Take();
        EXPECT_EQ(GetScene().ObjectCount(), 0);
        EXPECT_EQ(std::ranges::count(journal, "A.destroyed"), 1);
        EXPECT_EQ(std::ranges::count(journal, "B.destroyed"), 1);
    }
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    PlaceFamily();
    WitnessAt("A").reactions["frame"] = [] { throw std::runtime_error("boom"); };
    RunFrames();
    EXPECT_THAT(Take(), testing::Contains("B.frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
}

TEST_F(SceneTest, ATypeKnowsWhichHooksAreItsOwn) {
    EXPECT_TRUE(TypeOf<Witness>().Declares(Hook::OnFrame));
    EXPECT_FALSE(TypeOf<QuietWitness>().Declares(Hook::OnFrame));
    // Has counts inherited hooks too, Declares just those the type overrides itself.
    EXPECT_TRUE(TypeOf<QuietWitness>().Has(Hook::OnFrame));
    EXPECT_FALSE(TypeOf<ObjectPool>().Has(Hook::OnEnabled));
    EXPECT_EQ(TypeOf<ObjectPool>().FullName(), "engine.ObjectPool");
}

TEST_F(SceneTest, ASceneLoadReplacesAllButWhatIsKept) {
    AddAsset("Scenes/Next", R"({"children": [{"name": "New", "Witness": {}}]})");
    const Ref kept(GetScene().CreateObject("Kept"));
    const Ref old(GetScene().CreateObject("Old"));
    kept->KeepAcrossScenes();
    Witness& rescuer = Make<Witness>("Rescuer");
    const Ref rescued(GetScene().CreateObject("Rescued"));
    rescuer.reactions["disabled"] = [=] {
        // Runs while the old scene is being cleared; as part of a kept tree, Rescued survives.
        rescued->GetTransform().SetParent(&kept->GetTransform());
    };

    AddAsset("Scenes/Misplaced", R"({"Witness": {}})");
    // A failed load has to show before anything is destroyed, so Old outlives both.
    for (const char* name : {"Missing", "Misplaced"}) {
        const Task<> broken = GetScene().LoadAsync(name);
        RunFrames();
        EXPECT_THROW(broken.Result(), AssetError) << name;
        EXPECT_TRUE(old);
    }

    const Task<> load = GetScene().LoadAsync("Next");
    EXPECT_FALSE(load.IsDone());
    RunFrames();
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(kept);
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(old);
    // A superset, since the journal also holds the hooks of Rescuer.
    EXPECT_THAT(Take(), testing::IsSupersetOf({"New.enabled", "New.frame"}));
    EXPECT_EQ(At("New").Parent(), nullptr);
}

TEST_F(SceneTest, AMethodIsCalledLaterByNameUnlessCancelled) {
    Witness& witness = Make<Witness>("W");
    witness.GetSceneObject().SetActive(false);
    witness.CallLater("Ring", 1);
    // Drops the call due at 1 s, which would otherwise ring within the first 1.9 s. The call made
    // afterwards is not affected, and comes although the object is inactive.
    witness.CancelCalls("Ring");
    witness.CallLater("Ring", 2);
    Take();
    RunFor(1.9f);
    EXPECT_THAT(Take(), IsEmpty());
    RunFor(0.1f);
    EXPECT_THAT(Take(), ElementsAre("W.ring"));
    EXPECT_THROW(witness.CallLater("Rung", 1), std::invalid_argument);
}

TEST_F(SceneTest, ParentingKeepsTheWorldOrTheLocalPose) {
    Transform& parent =
        Place(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})").GetTransform();
    Transform& child = Place(R"({"position": [0, 0, 3], "rotation": [10, 20, 30]})").GetTransform();
    ExpectNear(parent.Forward(), WorldRight);

    child.SetParent(&parent);
    ExpectNear(child.Position(), {0, 0, 3});
    ExpectNear(child.EulerAngles(), {10, 20, 30});
    ExpectNear(child.WorldScale(), Vec3(1));
    // Seen from the parent, the child lies at (-1, 0, 3). Undoing the 90 degree turn gives (-3, 0,
    // -1), and the scale of 2 halves it.
    ExpectNear(child.LocalPosition(), {-1.5f, 0, -0.5f});

    parent.SetPosition({1, 5, 0});
    ExpectNear(child.Position(), {0, 5, 3});
    // LocalPose keeps the numbers and not the place, so the child jumps to where its local
    // position lies in the world.
    child.SetParent(nullptr, Keep::LocalPose);
    ExpectNear(child.Position(), {-1.5f, 0, -0.5f});
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
}

TEST_F(SceneTest, ARectangleFollowsItsAnchors) {
    RectTransform& panel = *Place(R"({"name": "P", "rect": {"size": [200, 100]}, "children": [
        {"name": "Fill", "rect": {"stretch": [10, 20, 30, 40]}},
        {"name": "Corner", "rect": {"anchor": [1, 1], "pivot": [1, 1], "position": [-5, -5]}}]})")
                                .GetRectTransform();
    // Resized after the children exist, so they must follow. The panel now spans -200 to 200 by
    // -150 to 150, and insets of 10 left, 20 bottom, 30 right and 40 top give (-190, -130) and
    // (170, 110).
    panel.SetSizeDelta({400, 300});

    const auto fill = At("P/Fill").GetRectTransform()->WorldCorners();
    ExpectNear(fill[0], {-190, -130, 0});
    ExpectNear(fill[2], {170, 110, 0});
    RectTransform& corner = *At("P/Corner").GetRectTransform();
    ExpectNear(corner.Position(), {195, 145, 0});
    // A world position is turned back into an offset from the anchor at (200, 150), hence (-200,
    // -150).
    corner.SetPosition({0, 0, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-200, -150));
}

TEST_F(SceneTest, EveryPooledCopyHasBeenEnabledOnceBeforeItIsHandedOut) {
    AddAsset("Thing", R"({"Witness": {}})");
    Place(R"({"ObjectPool": {"poolName": "Things",
                             "templates": [{"template": "Thing", "preload": 1}]}})");
    // Preloading switches the copy on and off once, so its created hook is over before any Spawn.
    EXPECT_THAT(Take(), ElementsAre("Thing.created", "Thing.enabled", "Thing.disabled"));
    ObjectPool& pool = *ObjectPool::Find("Things");

    Transform* first = pool.Spawn("Thing");
    EXPECT_THAT(Take(), ElementsAre("Thing.enabled"));
    // The preloaded copy is in use, so a new one is built and goes through the same round before
    // it is enabled for the caller.
    pool.Spawn("Thing");
    EXPECT_THAT(Take(),
                ElementsAre("Thing.created", "Thing.enabled", "Thing.disabled", "Thing.enabled"));

    pool.Despawn(*first);
    // The second return is refused with an error; taken in twice, one copy could be handed to two
    // callers.
    pool.Despawn(*first);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not out of the pool")));
    EXPECT_EQ(pool.Spawn("Thing"), first);
    EXPECT_EQ(pool.Spawn("Other"), nullptr);
}
