/*
 * Checks the interface effects by placing objects described in JSON, letting the clock run, and
 * reading scales, positions and mesh vertices at chosen moments. The first fixture registers the
 * component types and covers the label, the window, the safe area and the outline. The second
 * builds on it with a reward animator, its icon template, a parent for the icons and a target, and
 * gathers the animator's events into one string. That string lets a test check the order of the
 * events as well as their number.
 */
#include <gmock/gmock.h>

#include "engine/scene/instantiate.h"
#include "engine/services/screen.h"
#include "engine/tween/tween.h"
#include "framework/modules/custom_outline.h"
#include "framework/modules/reward_animator.h"
#include "framework/modules/ui_window_popup_fx.h"
#include "framework/register_types.h"
#include "support/engine_test.h"

namespace Tarnwick::Common {
namespace {

using engine::Vec2;
using engine::Vec3;

class InterfaceEffectsTest : public EngineTest {
protected:
    // Done in the constructor so that the types are known before a test, or the derived fixture's
    // constructor, places JSON that names them.
    InterfaceEffectsTest() { framework::RegisterTypes(Types()); }

    float ScaleOf(std::string_view path) { return At(path).GetTransform().LocalScale().x; }
};

TEST_F(InterfaceEffectsTest, ALabelPlaysItsWholePopEachTimeItIsShown) {
    engine::SceneObject& label = Place(R"({"name": "Label", "LabelPopupFx": {}})");
    // The first round cuts in after one second, short of the two that a whole pop takes; the
    // second begins after the label has hidden itself. Both must start again at 0.3 and run the
    // full course: at rest by 1.4 seconds, still shown at 1.9, hidden at 2.
    RunFor(1);
    for (int show = 0; show < 2; ++show) {
        label.SetActive(false);
        label.SetActive(true);
        EXPECT_EQ(ScaleOf("Label"), 0.3f);
        RunFor(1.4f);
        EXPECT_EQ(ScaleOf("Label"), 1);
        RunFor(0.5f);
        EXPECT_TRUE(label.IsActiveSelf());
        RunFor(0.1f);
        EXPECT_FALSE(label.IsActiveSelf());
    }
}

TEST_F(InterfaceEffectsTest, AWindowsElementsSettleInTurnAtTheirOwnSizes) {
    auto& fx = *Place(R"({"name": "Window", "UIWindowPopupFx": {"elements": ["a", "off", "b"]},
        "children": [{"id": "a", "scale": 2}, {"id": "off", "active": false}, {"id": "b"}]})")
                    .GetComponent<Modules::UI::UIWindowPopupFx>();
    int ended = 0;
    fx.EffectEnded.Add([&] { ++ended; });
    fx.StartFx();
    RunFor(0.1f);
    fx.StartFx();
    // The event comes once for each active element. Starting again ends the two effects of the
    // first run at once, and the second run then adds one for "a" and, a little later, one for
    // "b", making 4. The inactive element is neither counted nor scaled.
    EXPECT_EQ(ended, 2);
    // Effects start at 0.3 of an element's own size, here 0.3 * 2. The size must be the original
    // one and not what the interrupted run had reached.
    EXPECT_FLOAT_EQ(ScaleOf("Window/a"), 0.6f);
    EXPECT_EQ(ScaleOf("Window/off"), 1);
    RunFor(0.5f);
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(ScaleOf("Window/a"), 2);
    RunFor(0.2f);
    EXPECT_EQ(ended, 4);
}

TEST_F(InterfaceEffectsTest, TheSafeAreaIsAppliedOnceAndNeedsARect) {
    // As fractions of the height, the area runs from 102 / 2340 = 0.0436 to (102 + 2172) / 2340 =
    // 0.9718. Its full width gives 0 and 1.
    engine::Screen::SetMetrics({.width = 1080, .height = 2340, .safeArea = {{0, 102, 1080, 2172}}});
    const engine::RectTransform& panel =
        *Place(R"({"rect": {}, "SafeArea": {}})").GetRectTransform();
    const engine::Ref plain = Place(R"({"name": "Plain", "SafeArea": {}})");
    RunFrames();
    // The panel keeps its anchors after this change, which shows that the area is not applied
    // anew.
    engine::Screen::SetMetrics({});
    RunFrames();
    EXPECT_LT(glm::distance(panel.AnchorMin(), Vec2(0, 0.0436f)), 1e-4f);
    EXPECT_LT(glm::distance(panel.AnchorMax(), Vec2(1, 0.9718f)), 1e-4f);
    EXPECT_FALSE(plain);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Cannot apply safe area - no RectTransform found on Plain"));
}

TEST_F(InterfaceEffectsTest, AnOutlineIsEightCopiesUnderTheGlintingGraphic) {
    const engine::GraphicMesh& mesh = Place(R"({"rect": {}, "Image": {}, "CustomOutline": {
        "effectColor": "#0000ff", "glintEffect": true, "glintWidth": 1, "glintColor": "#ff0000"}})")
                                          .GetComponent<engine::Graphic>()
                                          ->Mesh();
    // Nine quads of two triangles each. The graphic itself comes last, so that it is drawn over
    // the eight outline copies.
    ASSERT_EQ(mesh.size(), 9 * 6u);
    const auto top = std::span(mesh).last(6);
    EXPECT_EQ(top[0].position, Vec2(-50));
    // Diagonal copies move by 3 along both axes, straight ones by 4.5 along one, half as much
    // again. The order matters too, since each copy is looked up by its place in the mesh.
    for (std::size_t copy = 0;
         const Vec2& offset :
         {Vec2{3, 3}, {3, -3}, {-3, 3}, {-3, -3}, {0, 4.5f}, {4.5f, 0}, {-4.5f, 0}, {0, -4.5f}}) {
        const engine::GraphicVertex& vertex = mesh[6 * copy++];
        EXPECT_EQ(vertex.position - top[0].position, offset);
        EXPECT_EQ(vertex.color, (engine::Color{0, 0, 1, 1}));
    }
    // The glint colour has no green, so a green of 0 marks the glinting vertices. In the order of
    // the two triangles these are the first, the second and the last.
    for (std::size_t i = 0; const bool glints : {true, true, false, false, false, true}) {
        EXPECT_EQ(top[i++].color.g == 0, glints);
    }
}

class RewardAnimatorTest : public InterfaceEffectsTest {
protected:
    RewardAnimatorTest() {
        AddAsset("Coin", R"({"rect": {}, "active": false})");
        // The icons' parent is shifted by 10 and scaled by 2, so local and world coordinates
        // differ and a mix-up between them would show in the positions.
        _animator = Place(R"({"name": "Hud", "rect": {}, "RewardAnimator": {
                "rewardNumber": 5, "rewardTemplate": "Coin", "rewardParent": "icons", "target": "purse"},
            "children": [{"id": "icons", "rect": {"position": [10, 0]}, "scale": 2},
                         {"id": "purse", "rect": {"position": [110, 200]}}]})")
                        .GetComponent<UI::RewardAnimator>();
        _animator->OnTargetHit.Add([this] { _notes += "hit "; });
        _animator->OnMoveAnimationStarted.Subscribe([this] { _notes += "move "; });
        _animator->OnComplete.Subscribe([this] { _notes += "complete "; });
    }

    std::vector<UI::RewardFX*> Icons() {
        return At("Hud/icons").GetComponentsInChildren<UI::RewardFX>();
    }

    engine::Ref<UI::RewardAnimator> _animator;
    std::string _notes;
};

TEST_F(RewardAnimatorTest, IconsPopUpInTurnAndFlyToTheTarget) {
    _animator->ignoreTimeScale = true;
    // Time stands still here, so the icons can move only because ignoreTimeScale is set.
    engine::Time::SetScale(0);
    _animator->SpawnReward({}, {-40, 0});
    RunFor(0.55f);
    ASSERT_EQ(Icons().size(), 5u);
    // The icons start one after another: the second is well into its pop while the fourth has not
    // begun, still at scale 0 and within half a unit of the requested place.
    EXPECT_FLOAT_EQ(Icons()[1]->rectTransform->LocalScale().x, 1.7f);
    EXPECT_EQ(Icons()[3]->rectTransform->LocalScale().x, 0);
    EXPECT_LE(glm::distance(Icons()[3]->rectTransform->AnchoredPosition(), Vec2(-40, 0)), 0.5f);
    RunFor(1.9f);
    EXPECT_EQ(_notes, "move hit hit hit hit hit complete ");
    for (const UI::RewardFX* icon : Icons()) {
        // Icons that have arrived stay in the scene, transparent and letting clicks through, where
        // a later burst can take them up again.
        EXPECT_EQ(icon->rectTransform->Position(), Vec3(110, 200, 0));
        EXPECT_EQ(icon->canvasGroup->Alpha(), 0);
        EXPECT_FALSE(icon->canvasGroup->BlocksRaycasts());
    }
}

TEST_F(RewardAnimatorTest, ALaterBurstReusesTheIconsThatHaveArrived) {
    _animator->SpawnReward();
    RunFor(1.7f);
    _animator->targetOffset = {5, 0, 0};
    _animator->SpawnReward(5, {0, -300, 0}, At("Hud").GetTransform());
    // Two icons of the first burst have arrived by now and are used again, so five more rewards
    // need only three new icons: 5 + 3 = 8.
    EXPECT_EQ(Icons().size(), 8u);
    EXPECT_LE(glm::distance(Icons()[0]->rectTransform->Position(), Vec3(0, -300, 0)), 0.5f);
    RunFor(3);
    // The offset of 5 counts in the space of the icons' parent, whose scale makes it 10 in world
    // units, measured from the Hud at the origin.
    EXPECT_EQ(Icons()[0]->rectTransform->Position(), Vec3(10, 0, 0));
}

TEST_F(RewardAnimatorTest, ACopyTakesTheCopiedIconsForItsOwnBurstsHiddenAtFirst) {
    _animator->SpawnReward(3);
    RunFor(0.5f);
    // Copied while the icons are under way. The copies must refer to their own components and
    // start out hidden and idle, or they would hang in mid-flight with nothing to move them.
    const engine::SceneObject& copy = engine::Instantiate(At("Hud"));
    const auto icons = copy.GetComponentsInChildren<UI::RewardFX>();
    ASSERT_EQ(icons.size(), 3u);
    for (const UI::RewardFX* icon : icons) {
        ASSERT_TRUE(icon->canvasGroup && icon->rectTransform);
        EXPECT_EQ(icon->canvasGroup->Alpha(), 0);
        EXPECT_FALSE(icon->isActive);
    }
    copy.GetComponent<UI::RewardAnimator>()->SpawnReward(3);
    // The copy's burst uses the three icons it came with. Neither side gains an icon, and the
    // original's flights still reach the target.
    EXPECT_EQ(copy.GetComponentsInChildren<UI::RewardFX>().size(), 3u);
    EXPECT_EQ(Icons().size(), 3u);
    RunFor(3);
    for (const auto* icon : {icons[0], icons[2], Icons()[0], Icons()[2]}) {
        EXPECT_EQ(icon->GetTransform().Position(), Vec3(110, 200, 0));
    }
}

TEST_F(RewardAnimatorTest, IconsFlyOnWhenItIsDisabledAndVanishWhenItIsGone) {
    _animator->SpawnReward(2);
    _animator->SetEnabled(false);
    RunFor(3);
    // The flights and their hits go on after disabling, but neither the start nor the completion
    // is announced.
    EXPECT_EQ(_notes, "hit hit ");

    _animator->SpawnReward(1);
    _animator->Destroy();
    RunFor(1);
    // Destroying the animator leaves the icon object in the scene, so it has to be faded out, and
    // no tween may be left running for it.
    EXPECT_EQ(Icons()[0]->canvasGroup->Alpha(), 0);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

} // namespace
} // namespace Tarnwick::Common
