/*
 * Checks that Instantiate copies a live object tree with the state it has now, not the state that
 * its asset gave it, and that references within the tree point into the copy. Each test places an
 * original from JSON, often changes it in code, copies it and looks at the result. Probe holds
 * references of several kinds, and its hooks write to a Journal that the fixture provides to the
 * runtime and empties with Take. Further tests take up components whose state needs more than a
 * plain copy of fields, such as rectangles, renderers, cameras and pools.
 */
#include "engine/scene/instantiate.h"

#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "engine/reactive/event.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

/// Holds a reference of each kind, and writes its created and enabled hooks down.
class Probe : public Behaviour {
    ENGINE_TYPE(Probe, Behaviour)

public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("size", &Probe::size)
            .Field("object", &Probe::object)
            .Field("peer", &Probe::peer)
            .Field("points", &Probe::points)
            .Field("rung", &Probe::rung)
            .Method("Ring", &Probe::Ring);
    }

    float size = 0;
    Ref<SceneObject> object;
    Ref<Probe> peer;
    std::vector<Ref<Transform>> points;
    Event<> rung;
    // Counts the calls of Ring, so a test can tell which Probe a wired event reached.
    int rings = 0;
    int frames = 0;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFrame() override { ++frames; }
    void Ring() { ++rings; }

    // Looks the Journal up in the running Runtime, so the fixture must have provided it before the
    // first hook of a Probe runs. An entry reads like "Eye.created".
    void Note(const std::string& hook) {
        (*Runtime::Current().Backend<Journal>()).push_back(Name() + "." + hook);
    }
};

/// Holds a reading that assets give as a share of its full scale, under the name that its base
/// gives the reading itself.
class Gauge : public Behaviour {
    ENGINE_TYPE(Gauge, Behaviour)

public:
    static void Describe(TypeBuilder<Gauge>& type) { type.Field("reading", &Gauge::reading); }

    float reading = 0;
};

// Describes "reading" once more, this time as a setter that scales: an asset's 0.25 becomes 0.25 *
// 40 = 10 in the field that Gauge holds.
class Dial final : public Gauge {
    ENGINE_TYPE(Dial, Gauge)

public:
    static void Describe(TypeBuilder<Dial>& type) {
        // A share goes in here and nothing can be read back, so the current state is to be had
        // only through Gauge's description of the field.
        type.Field("reading", &Dial::SetShare, SetOnly);
    }

    void SetShare(float share) { reading = share * 40; }
};

class InstantiateTest : public EngineTest {
protected:
    InstantiateTest() {
        Types().Add<Probe, Dial>();
        GetRuntime().Provide(_journal);
    }

    // Leaves the journal empty, so the next call shows only the hooks that ran in between.
    Journal Take() { return std::exchange(*_journal, {}); }

    /// A root with a second component, a child with a grandchild and an inactive child.
    SceneObject& PlaceEye() {
        // Eye's Probe uses the ids "lens" and "grip" before the children that carry them appear,
        // and "." stands for the object itself. "peer" names an object by its id but ends up
        // holding that object's Probe.
        return Place(R"({"name": "Eye", "layer": 4, "position": [1, 2, 3], "rotation": [10, 35, 70],
            "scale": 2,
            "Probe": {"size": 1, "object": "lens", "peer": "grip", "points": ["lens", "."],
                      "rung": [{"target": "grip", "method": "Ring"}]},
            "CanvasGroup": {"enabled": false},
            "children": [
                {"id": "lens", "name": "Lens", "layer": 3, "position": [0, 0, 1],
                 "children": [{"id": "grip", "name": "Grip", "Probe": {}}]},
                {"name": "Cap", "active": false, "Probe": {}}]})");
    }

private:
    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
};

// Names the direct children only, in their order; a grandchild such as Grip does not show.
std::vector<std::string> ChildNames(const SceneObject& object) {
    std::vector<std::string> names;
    for (const Transform* child : object.GetTransform().Children()) {
        names.push_back(child->Name());
    }
    return names;
}

} // namespace

TEST_F(InstantiateTest, ACopyHoldsTheLiveTreeAndItsReferencesPointIntoIt) {
    SceneObject& outside = Place(R"({"name": "Outside"})");
    SceneObject& original = PlaceEye();
    Probe& probe = *original.GetComponent<Probe>();
    // Differs from the asset's 1, so a copy built from the asset again would be noticed.
    probe.size = 7;
    // Leads out of the copied tree, so the copy must keep this reference as it is, while those to
    // the lens and to Eye itself must change.
    probe.points.emplace_back(outside.GetTransform());
    probe.rung.Add(&probe, [&probe] { probe.size = -1; });
    original.GetComponent<CanvasGroup>()->SetAlpha(0.25f);
    // Drops the hooks that placing the original wrote, so that only those of the copy are
    // compared.
    Take();

    SceneObject& copy = Instantiate(original, &outside.GetTransform());
    // Eye comes before its grandchild, and each Probe is enabled right after it is created. Cap is
    // inactive, so its Probe writes nothing yet.
    EXPECT_THAT(Take(), ElementsAre("Eye.created", "Eye.enabled", "Grip.created", "Grip.enabled"));

    EXPECT_EQ(copy.Parent(), &outside);
    EXPECT_EQ(copy.Name(), "Eye");
    EXPECT_EQ(copy.Layer(), 4);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copy.GetTransform().LocalRotation(), original.GetTransform().LocalRotation());
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vec3(2));
    EXPECT_THAT(ChildNames(copy), ElementsAre("Lens", "Cap"));
    SceneObject& lens = *copy.Find("Lens");
    EXPECT_EQ(lens.Layer(), 3);
    EXPECT_EQ(lens.GetTransform().LocalPosition(), Vec3(0, 0, 1));
    EXPECT_FALSE(copy.Find("Cap")->IsActiveSelf());

    // The Probe and the disabled CanvasGroup; the transform is not counted.
    ASSERT_EQ(copy.ComponentCount(), 2);
    const Probe& copied = *copy.GetComponent<Probe>();
    const CanvasGroup& group = *copy.GetComponent<CanvasGroup>();
    EXPECT_EQ(copied.size, 7);
    EXPECT_FALSE(group.IsEnabled());
    EXPECT_EQ(group.Alpha(), 0.25f);
    EXPECT_EQ(copied.object.Get(), &lens);
    EXPECT_EQ(copied.peer.Get(), copy.Find("Lens/Grip")->GetComponent<Probe>());
    EXPECT_THAT(copied.points, ElementsAre(Ref(lens.GetTransform()), Ref(copy.GetTransform()),
                                           Ref(outside.GetTransform())));

    // The wired method is the copy's; the handler that code added stays with the original.
    copied.rung();
    EXPECT_EQ(copied.peer->rings, 1);
    EXPECT_EQ(probe.peer->rings, 0);
    EXPECT_EQ(copied.size, 7);

    // The inactive child is created on its first activation, as in a template's copy.
    copy.Find("Cap")->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("Cap.created", "Cap.enabled"));

    EXPECT_EQ(original.Parent(), nullptr);
    EXPECT_THAT(ChildNames(original), ElementsAre("Lens", "Cap"));
    EXPECT_EQ(probe.object.Get(), original.Find("Lens"));
    EXPECT_FALSE(original.Find("Cap")->IsActiveSelf());
}

TEST_F(InstantiateTest, ACopyOutlivesItsOriginalAndRunsOnItsOwn) {
    SceneObject& original = PlaceEye();
    // A Ref can be asked whether its object is still there, which a plain reference cannot.
    const Ref copy(Instantiate(original));
    original.DestroyNow();
    RunFrames(2);

    ASSERT_TRUE(copy);
    const Probe& probe = *copy->GetComponent<Probe>();
    ASSERT_TRUE(probe.object && probe.peer);
    EXPECT_EQ(probe.object->Label(), "Eye/Lens");
    probe.rung();
    EXPECT_EQ(probe.peer->rings, 1);
    // Both Probes of the copy got the two frames, which ran after the original was destroyed.
    EXPECT_EQ(probe.frames, 2);
    EXPECT_EQ(probe.peer->frames, 2);
}

TEST_F(InstantiateTest, ACopyPlacedInsideItsOriginalIsNotCopiedAgain) {
    SceneObject& original = PlaceEye();
    // The new parent belongs to the tree being copied, so a walk that met the fresh copy among
    // Eye's children would copy it as well.
    SceneObject& copy = Instantiate(original, &original.GetTransform());
    EXPECT_THAT(ChildNames(original), ElementsAre("Lens", "Cap", "Eye"));
    EXPECT_THAT(ChildNames(copy), ElementsAre("Lens", "Cap"));
    EXPECT_EQ(copy.GetComponent<Probe>()->object.Get(), copy.Find("Lens"));
}

TEST_F(InstantiateTest, ARectangleKeepsItsAnchorsInItsNewParent) {
    SceneObject& panel = Place(R"({"name": "Panel", "rect": {"size": [400, 200]}})");
    SceneObject& wide = Place(R"({"name": "Wide", "rect": {"size": [800, 600]}})");
    SceneObject& bar = Place(R"({"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0],
        "pivot": [0.5, 0], "position": [0, 10], "size": [-20, 30]}})",
                             &panel.GetTransform());
    // The bar spans its parent's lower edge, so its numbers are worked out anew: the width is 800
    // - 20 = 780, where the panel gave 400 - 20 = 380. The lower edge lies 300 below the centre,
    // which puts the pivot at -300 + 10 = -290.
    const RectTransform& copy = *Instantiate(bar, &wide.GetTransform()).GetRectTransform();
    EXPECT_EQ(copy.AnchorMax(), Vec2(1, 0));
    EXPECT_EQ(copy.Size(), Vec2(780, 30));
    EXPECT_EQ(copy.LocalPosition(), Vec3(0, -290, 0));

    // Numbers that do not survive a detour through the offsets.
    const RectTransform& tag = *Place(R"({"rect": {"pivot": [0.3, 0.7], "position": [0.1, 10.3],
        "size": [-20.7, 30.1]}})",
                                      &panel.GetTransform())
                                    .GetRectTransform();
    const RectTransform& tagCopy = *Instantiate(tag.GetSceneObject()).GetRectTransform();
    EXPECT_EQ(tagCopy.AnchoredPosition(), tag.AnchoredPosition());
    EXPECT_EQ(tagCopy.SizeDelta(), tag.SizeDelta());
}

TEST_F(InstantiateTest, ARectangleKeepsItsDepthWhetherTheAssetOrTheCodeGaveIt) {
    SceneObject& panel = Place(R"({"name": "Panel", "rect": {"size": [400, 200]}})");
    // The depth comes from the object's own "position", while "rect" gives the other two axes from
    // its anchor.
    SceneObject& byAsset = Place(R"({"position": [0, 0, 2.37], "rect": {"anchorMin": [0, 1],
        "anchorMax": [0, 1], "position": [30.3, -12.1]}})",
                                 &panel.GetTransform());
    SceneObject& byCode = Place(R"({"rect": {}})", &panel.GetTransform());
    byCode.GetTransform().SetLocalPosition({7.5f, -3.25f, -0.613f});
    // Each copy goes under the same panel as its original, so its local position must come out the
    // same on all three axes.
    for (const SceneObject* original : {&byAsset, &byCode}) {
        const Transform& copy = Instantiate(*original, &panel.GetTransform()).GetTransform();
        EXPECT_EQ(copy.LocalPosition(), original->GetTransform().LocalPosition());
    }
}

TEST_F(InstantiateTest, AFieldDescribedAgainUnderABaseNameStillCopiesTheBasesState) {
    SceneObject& original = Place(R"({"Dial": {"reading": 0.25}})");
    // Takes the reading from 10 to 10.7 without the setter. A copy that handed 10.7 to SetShare
    // would end up with 10.7 * 40 = 428.
    original.GetComponent<Dial>()->reading += 0.7f;
    EXPECT_EQ(Instantiate(original).GetComponent<Dial>()->reading, 10.7f);
}

TEST_F(InstantiateTest, ACopyOfARendererWithMaterialsOfItsOwnGetsItsOwnCopies) {
    SceneObject& original =
        Place(R"({"MeshRenderer": {"model": "Models/Chip", "materials": ["Materials/Copy"]}})");
    Renderer& renderer = *original.GetComponent<Renderer>();
    const Renderer& shared = *Instantiate(original).GetComponent<Renderer>();
    EXPECT_EQ(shared.SharedMaterial(), renderer.SharedMaterial());

    // Gives the renderer a material of its own. Before this a copy shares the original's material;
    // from here on it must get another one of the same name.
    const std::shared_ptr<Material> own = renderer.OwnMaterial();
    const Renderer& copy = *Instantiate(original).GetComponent<Renderer>();
    EXPECT_TRUE(copy.HasOwnMaterials());
    EXPECT_NE(copy.SharedMaterial(), own);
    EXPECT_EQ(copy.SharedMaterial()->Name(), own->Name());
}

TEST_F(InstantiateTest, ACopyOfACameraOrCanvasTakesTheSettingsThatCodeGaveIt) {
    SceneObject& original = Place(R"({"Camera": {"fieldOfView": 30}, "Canvas": {}})");
    Camera& camera = *original.GetComponent<Camera>();
    // This and the shader channels are set in code and not in the asset. The copy is expected to
    // hold the same texture, not a duplicate.
    camera.targetTexture = std::make_shared<RenderTexture>(RenderTextureSettings{64, 32});
    original.GetComponent<Canvas>()->SetExtraShaderChannels(7);

    const SceneObject& copy = Instantiate(original);
    const Camera& copied = *copy.GetComponent<Camera>();
    EXPECT_EQ(copied.fieldOfView, 30);
    // A camera that draws into a texture, such as one of normals, does so in its copy too.
    EXPECT_EQ(copied.targetTexture, camera.targetTexture);
    EXPECT_EQ(copy.GetComponent<Canvas>()->ExtraShaderChannels(), 7);
}

TEST_F(InstantiateTest, ACopyOfAPoolHandsOutOnlyCopiesOfItsOwn) {
    AddAsset("Puff", R"({"name": "Puff"})");
    SceneObject& original = Place(R"({"name": "Pool", "ObjectPool": {"poolName": "Puffs",
        "templates": [{"template": "Puff", "preload": 1}]}})");
    ObjectPool& pool = *original.GetComponent<ObjectPool>();
    // Leaves the original pool with a Puff that has been out and is back, which the copied pool
    // must not take for its own.
    pool.Despawn(*pool.Spawn("Puff"));

    const SceneObject& copy = Instantiate(original);
    ObjectPool& copied = *copy.GetComponent<ObjectPool>();
    // Two Puffs are out at once, one more than the asset preloads, and each must lie within the
    // copy.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(copied.Spawn("Puff")->IsWithin(copy.GetTransform()));
    }
    EXPECT_FALSE(original.Find("Puff")->IsActiveSelf());
    // This Puff comes from the original pool, so the copied pool must refuse it and log an error.
    copied.Despawn(*pool.Spawn("Puff"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("is not out of the pool")));
}

TEST_F(InstantiateTest, OnlyObjectsOfTheSceneAreCopied) {
    SceneObject& original = PlaceEye();
    original.DestroyNow();
    EXPECT_THROW(Instantiate(original), std::logic_error);
    // The refusal is the exception alone; no error is logged besides.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}
