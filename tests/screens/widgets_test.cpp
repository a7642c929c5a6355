/*
 * Tests single widgets built from JSON on a canvas of their own: the animated button, the upgrade
 * button and a component that turns towards the camera. WidgetTest places them above the booted
 * game's screens, so that pointer input lands on them and not on the lobby. SpecialButtonTest also
 * counts clicks, and drives press, time and release separately to look at the states in between.
 * The billboard needs no game and runs on the plain engine fixture.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/quality_levels.h"
#include "screens/look_at_camera.h"
#include "screens/special_button.h"
#include "screens/upgrade_button.h"
#include "support/game/game_test.h"

namespace Pennick::Brindle::Gui {
namespace {

using engine::Vec2;
using engine::Vec3;

class WidgetTest : public GameTest {
protected:
    /// Places the object on a canvas of its own, over everything else.
    engine::SceneObject& PlaceOnTop(const std::string& json) {
        // The widget becomes the canvas's only child, which is what Child(0) returns below.
        auto& canvas = Place(R"({"rect": {}, "Canvas": {"sortingOrder": 500}, "Raycaster": {},
                                 "children": [)" +
                             json + "]}");
        RunFrames();
        return canvas.GetTransform().Child(0).GetSceneObject();
    }
};

class SpecialButtonTest : public WidgetTest {
protected:
    static constexpr Vec2 OnButton{560, 980};

    SpecialButtonTest() {
        Boot();
        // The lowest tier switches the button's animation off, so the animation tests need the one
        // above it.
        engine::QualityLevels::Select(1);
        RecordedDevice().vibrations.clear();
    }

    /// A button of scale 2 whose bottom left corner is the middle of the screen.
    SpecialButton& PlaceButton(const std::string& fields = "") {
        auto& button = *PlaceOnTop(R"({"rect": {"pivot": [0, 0]}, "scale": 2, "Image": {},
                                       "SpecialButton": {)" +
                                   fields + "}}")
                            .GetComponent<SpecialButton>();
        button.Clicks().Subscribe([this] { ++clicks; });
        return button;
    }

    static float ScaleOf(const SpecialButton& button) {
        return button.GetTransform().LocalScale().x;
    }

    int clicks = 0;
};

TEST_F(SpecialButtonTest, ShrinksAboutItsAnimationPivotAndSpringsBack) {
    const SpecialButton& button = PlaceButton();
    const Vec2 middle = engine::ScreenCenter(*button.ScaleTarget);
    Press(OnButton);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.9f);
    // The transform's pivot is the corner, so scaling alone would move the middle: with a rect 100
    // wide it would lie 100 pixels from the corner at scale 2 and 95 at scale 1.9. The button has
    // to shift to make up for that.
    EXPECT_NEAR(engine::ScreenCenter(*button.ScaleTarget).x, middle.x, 0.01f);

    Release();
    float largest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        largest = std::max(largest, ScaleOf(button));
    }
    // Factors apply to the button's own scale of 2: pressed 2 * 0.95 = 1.9, and on release an
    // overshoot to 2 * 1.05 = 2.1 before it settles.
    EXPECT_FLOAT_EQ(largest, 2.1f);
    EXPECT_FLOAT_EQ(ScaleOf(button), 2);
    EXPECT_EQ(clicks, 1);

    Press(OnButton);
    RunFor(0.2f);
    // Deactivated while held, the button gets no release to spring back on, so its scale must be
    // restored at once.
    button.GetSceneObject().SetActive(false);
    EXPECT_FLOAT_EQ(ScaleOf(button), 2);
}

TEST_F(SpecialButtonTest, AReleaseWithoutAnAnimatedPressKeepsTheScale) {
    SpecialButton& button = PlaceButton(R"("interactable": false)");
    Press(OnButton);
    // The press came while the button was disabled and didn't shrink it, so the release has no
    // shrink to undo and mustn't play the spring.
    button.SetInteractable(true);
    Release();
    RunFor(0.5f);
    EXPECT_EQ(ScaleOf(button), 2);
}

TEST_F(SpecialButtonTest, ClicksWithoutAnimationOnTheLowestQuality) {
    engine::QualityLevels::Select(0);
    const SpecialButton& button = PlaceButton();
    Press(OnButton);
    RunFor(0.2f);
    EXPECT_EQ(ScaleOf(button), 2);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpecialButtonTest, ALongPressReplacesTheClickButNotItsFeedback) {
    SpecialButton& button = PlaceButton(R"("HandlesLongPress": true)");
    int longPresses = 0;
    int announced = 0;
    button.onLongPress.Add([&] { ++longPresses; });
    // Records the number of the click about to come. For the first click that is 0 + 1 = 1; a
    // listener running after the click would record 2.
    button.AddBeforeClickListner([&] { announced = clicks + 1; });

    Press(OnButton);
    RunFor(1.1f);
    Release();
    EXPECT_EQ(std::pair(longPresses, clicks), std::pair(1, 0));
    EXPECT_EQ(RecordedAudio().sounds.size(), 1u);
    EXPECT_EQ(RecordedDevice().vibrations.size(), 1u);

    Tap(OnButton);
    Press(OnButton);
    // Leaving the button while holding must bring neither a long press nor a click, so the totals
    // stay at the one earlier long press and the click of the plain tap.
    Move({10, 1000});
    RunFor(1.1f);
    Release();
    EXPECT_EQ(std::pair(longPresses, clicks), std::pair(1, 1));
    EXPECT_EQ(announced, 1);
}

TEST_F(SpecialButtonTest, StaysLockedUntilEveryOwnerHasLetGo) {
    SpecialButton& button = PlaceButton();
    // The variables serve only as distinct addresses that stand for owners; their values don't
    // matter.
    const int first = 0, second = 0, stranger = 0;
    button.Lock(true, &first);
    button.Lock(true, &first);
    button.Lock(true, &second);
    // One release undoes both locks of the same owner, as an owner counts once. A release by
    // someone who never locked changes nothing, so the second owner alone still holds the button.
    button.Lock(false, &first);
    button.Lock(false, &stranger);
    Tap(OnButton);
    EXPECT_EQ(clicks, 0);
    button.Lock(false, &second);
    Tap(OnButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AnUpgradeButtonSellsEachLevelWhileTheMoneyLasts) {
    AddAsset("Configs/UpgradesConfig",
             R"({"type": "UpgradesConfig", "upgrades": [{}, {"upgradePrices": [10, 25]}]})");
    SetSaved("Money", 30);
    Boot();
    auto& upgrade = *PlaceOnTop(R"({"rect": {},
        "UpgradeButton": {"buyButton": "buy", "maxButton": "max", "price": "price",
                          "levelLabel": "level"},
        "children": [{"id": "buy", "rect": {}, "Image": {}, "Button": {}}, {"id": "max"},
                     {"id": "price", "rect": {}, "Text": {}},
                     {"id": "level", "rect": {}, "Text": {}}]})")
                         .GetComponent<UpgradeButton>();
    upgrade.Init(1);
    Tap(*upgrade.buyButton);
    // The first tap costs 10 and leaves 20, so this one can't pay the 25 for the next level and
    // changes nothing.
    Tap(*upgrade.buyButton);
    EXPECT_EQ(Data().Money.Value(), 20);
    EXPECT_EQ(upgrade.levelLabel->GetText(), "LEVEL 2");
    EXPECT_EQ(upgrade.price->GetText(), "25");
    EXPECT_FALSE(upgrade.maxButton->IsActiveSelf());

    Data().Money = 100;
    Tap(*upgrade.buyButton);
    // The tap before bought the last level for 25, so this one finds nothing to sell and the money
    // stays at 75.
    Tap(*upgrade.buyButton);
    EXPECT_EQ(Data().Money.Value(), 75);
    EXPECT_TRUE(upgrade.maxButton->IsActiveSelf());
    // One entry for each upgrade: the first was never bought, the second stands at two levels.
    EXPECT_EQ(engine::KeyValueStore::Current().GetString("UpgradeLevels"), "[0,2]");
}

using BillboardTest = EngineTest;

TEST_F(BillboardTest, FacesTheMainCameraAndFindsTheNextWhenThatIsGone) {
    const engine::Transform& board = Make<LookAtCamera>().GetTransform();
    for (const Vec3& direction : {Vec3(1, 0, 0), Vec3(0, 0, -1)}) {
        // Runs with no camera in the scene, at first because none exists yet and then because the
        // last one was destroyed. The board must get through these frames and pick up the next
        // camera.
        RunFrames(2);
        auto& camera = Place(R"({"Camera": {"main": true}})");
        camera.GetTransform().SetPosition(direction * 5.0f);
        RunFrames();
        // Both vectors have length 1, so a dot product of 1 means that they point the same way.
        EXPECT_NEAR(glm::dot(board.Forward(), direction), 1, 1e-5f);
        camera.Destroy();
    }
}

} // namespace
} // namespace Pennick::Brindle::Gui
