/*
 * Checks which copy the pool hands out, in what state and under which parent, by spawning,
 * returning and respawning copies of one small template. The fixture registers Listener and builds
 * "Row", whose single child is inactive and carries a Listener, so the last test can tell whether
 * notifications reach inactive descendants.
 */
#include "gui/gui_pool.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"
#include "utilities/poolable.h"

namespace {

using namespace Pennick::Gui::GuiPool;

class Listener : public engine::Component, public IPoolable {
    ENGINE_TYPE(Listener, engine::Component)

public:
    void OnSpawn() override { heard += '+'; }
    void OnUnspawn() override { heard += '-'; }

    std::string heard;
};

class GuiPoolTest : public EngineTest {
protected:
    GuiPoolTest() {
        Types().Add<Listener>();
        AddAsset("Row", R"({"rect": {"stretch": [1, 2, 3, 4]},
                            "children": [{"name": "Off", "active": false, "Listener": {}}]})");
        row = engine::LoadAsset<engine::Template>("Row");
    }

    std::shared_ptr<engine::Template> row;
};

TEST_F(GuiPoolTest, HandsOutTheLastCopyReturnedAndNeverOneTwice) {
    engine::SceneObject& first = GuiPoolRegistry::Spawn(row);
    engine::SceneObject& second = GuiPoolRegistry::Spawn(row);
    second.GetTransform().SetLocalScale(engine::Vec3(3));
    GuiPoolRegistry::Unspawn(first);
    GuiPoolRegistry::Unspawn(second);
    // This repeated return must change nothing: if the copy were stored twice, both spawns below
    // would hand out `second`.
    GuiPoolRegistry::Unspawn(second);
    EXPECT_FALSE(second.IsActiveSelf());

    EXPECT_EQ(&GuiPoolRegistry::Spawn(row), &second);
    EXPECT_TRUE(second.IsActiveSelf());
    EXPECT_EQ(second.GetTransform().LocalScale(), engine::Vec3(1));
    EXPECT_EQ(&GuiPoolRegistry::Spawn(row), &first);
    // Both returned copies were reused, so the parent still holds two children and no third was
    // made.
    EXPECT_EQ(first.GetTransform().Parent()->ChildCount(), 2);
}

TEST_F(GuiPoolTest, DestroysAnObjectThatNoPoolMade) {
    const engine::Ref stranger(Place("{}"));
    GuiPoolRegistry::Unspawn(*stranger);
    RunFrames();
    EXPECT_FALSE(stranger);
}

TEST_F(GuiPoolTest, SpawnsUnderAParentAtTheTemplatesOffsets) {
    engine::Transform& list = Place(R"({"rect": {"size": [500, 500]}})").GetTransform();
    const auto* copy =
        GuiPoolRegistry::GetPool(row).SpawnInParent<engine::RectTransform>(list, true);
    EXPECT_EQ(copy->Parent(), &list);
    // The template's stretch of 1, 2, 3, 4 acts as insets: the first two are the minimum offset,
    // the last two are negated into the maximum offset.
    EXPECT_EQ(copy->OffsetMin(), engine::Vec2(1, 2));
    EXPECT_EQ(copy->OffsetMax(), engine::Vec2(-3, -4));
}

TEST_F(GuiPoolTest, NotificationsReachInactiveDescendants) {
    const engine::SceneObject& copy = GuiPoolRegistry::Spawn(row);
    PoolableUtils::NotifySpawn(copy);
    PoolableUtils::NotifyUnspawn(copy);
    EXPECT_EQ(copy.GetTransform().Child(0).GetComponent<Listener>()->heard, "+-");
}

} // namespace
