/*
 * Checks the interface widgets on a placed canvas: effects that gray or desaturate a tree of
 * graphics, saturated sprites, dialog tabs, colour and sprite maps and the safe area fitter.
 * WidgetTest registers the types and offers lookups by path, and the effect and tab fixtures build
 * on it. Effects are recorded per owner, so the effect tests layer those of _a and _b over one
 * panel, take them off again and look at what shows. The static effect calls need a GuiEffect
 * object in the scene, which PlaceEffect supplies.
 */
#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/scene/instantiate.h"
#include "engine/services/application.h"
#include "engine/services/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/colors_map.h"
#include "gui/dialog_tabs_manager.h"
#include "gui/gui_effect.h"
#include "gui/gui_effect_state.h"
#include "gui/register_types.h"
#include "gui/sprites_map.h"
#include "support/interface_test.h"

namespace {

using engine::Color;
using engine::Vec2;
using Pennick::Gui::DialogTabsManager;
using Pennick::Utils::GuiEffect::GuiEffect;
using Pennick::Utils::GuiEffect::GuiEffectState;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};

class Shop : public engine::Component {
    ENGINE_TYPE(Shop, engine::Component)

public:
    // Registers the names that the JSON in the tests may use: the two maps as fields, ShowA and
    // ShowB as callback methods. A method missing here, such as ShowC, cannot be bound.
    static void Describe(engine::TypeBuilder<Shop>& type) {
        type.Field("colors", &Shop::colors)
            .Field("sprites", &Shop::sprites)
            .Method("ShowA", &Shop::ShowA)
            .Method("ShowB", &Shop::ShowB);
    }

    Pennick::UI::ColorsMap colors;
    Pennick::UI::SpritesMap sprites;
    // One letter for each callback in the order they ran, so "BA" means tab B and then tab A.
    std::string shown;

private:
    void ShowA() { shown += 'A'; }
    void ShowB() { shown += 'B'; }
};

class WidgetTest : public InterfaceTest {
protected:
    WidgetTest() {
        gui::RegisterTypes(Types());
        Types().Add<Shop>();
    }

    engine::SceneObject& PlaceEffect() {
        return Place(R"({"GuiEffect": {"desaturateMaterial": "Materials/InterfaceDesaturated"}})");
    }

    bool IsDesaturated(const std::string& path) {
        const auto& material = Get<engine::Graphic>(path).GetMaterial();
        // A graphic without a material counts as not desaturated.
        return material && material->Float("_Desaturate") == 1;
    }

    Color ColorOf(const std::string& path) { return Get<engine::Graphic>(path).GetColor(); }
};

class GuiEffectTest : public WidgetTest {
protected:
    // The tree has one object for each case: an image, a plain text, an inactive rich text and an
    // icon below a SkipDesaturate mark.
    GuiEffectTest() {
        PlaceCanvas(R"({"name": "Panel", "rect": {}, "Image": {"color": "#ff0000"}, "children": [
            {"name": "Plain", "rect": {}, "Text": {"color": [1, 0.5, 0, 0.5]}},
            {"name": "Rich", "rect": {}, "active": false, "RichTextLabel": {}},
            {"name": "Badge", "rect": {}, "SkipDesaturate": {}, "children": [
                {"name": "Icon", "rect": {}, "Image": {}}]}]})");
    }

    engine::SceneObject& Panel() { return At("Canvas/Panel"); }

    // Member initialisers run after the base constructor and before this fixture's constructor
    // body, so the types are registered first and the effect object and both owners exist before
    // the canvas is placed.
    engine::SceneObject& _effect = PlaceEffect();
    engine::SceneObject& _a = GetScene().CreateObject("A");
    engine::SceneObject& _b = GetScene().CreateObject("B");
};

TEST_F(GuiEffectTest, ShowsTheStrongestEffectWhicheverCameFirstAndFallsBack) {
    for (const bool grayFirst : {true, false}) {
        SCOPED_TRACE(grayFirst);
        if (grayFirst) {
            GuiEffect::GrayEffect(Panel(), _a);
        }
        GuiEffect::Desaturate(Panel(), _b, false);
        // In the first pass _a already has this effect. Applying it twice must not need two
        // resets, as the single Reset below has to bring back the red.
        GuiEffect::GrayEffect(Panel(), _a);
        EXPECT_TRUE(IsDesaturated("Panel"));
        EXPECT_EQ(ColorOf("Panel"), Red);

        // This takes away the desaturation of _b alone, which uncovers the gray that _a had
        // underneath all along.
        GuiEffect::DesaturateEnable(false, Panel(), _b, false);
        EXPECT_FALSE(IsDesaturated("Panel"));
        EXPECT_EQ(ColorOf("Panel"), Gray);

        GuiEffect::Reset(Panel(), _a);
        EXPECT_EQ(ColorOf("Panel"), Red);
        EXPECT_EQ(ColorOf("Panel/Badge/Icon"), Color::White());
    }
    // The frames give the emptied states time to go. The search includes inactive objects because
    // "Rich" is one.
    RunFrames();
    EXPECT_THAT(GetScene().FindComponents<GuiEffectState>(engine::Include::Inactive),
                ElementsAre());
}

TEST_F(GuiEffectTest, DesaturationDarkensPlainTextsAndSkipsMarkedObjects) {
    GuiEffect::Desaturate(Panel(), _a, true);
    // A plain text is darkened through its colour, not its material: red 1 and green 0.5 shrink to
    // a quarter, 0.25 and 0.125, while alpha stays 0.5.
    EXPECT_EQ(ColorOf("Panel/Plain"), (Color{0.25f, 0.125f, 0, 0.5f}));
    EXPECT_FALSE(IsDesaturated("Panel/Plain"));
    EXPECT_TRUE(IsDesaturated("Panel/Rich"));
    EXPECT_FALSE(IsDesaturated("Panel/Badge/Icon"));

    // The mark holds off desaturation but not graying, so the icon turns gray here.
    GuiEffect::GrayEffect(Panel(), _b);
    EXPECT_EQ(ColorOf("Panel/Badge/Icon"), Gray);
}

TEST_F(GuiEffectTest, OfEqualEffectsTheEarliestShows) {
    const auto first = std::make_shared<engine::Material>();
    const auto second = std::make_shared<engine::Material>();
    GuiEffect::SetCustomMaterial(Panel(), _a, first, false);
    GuiEffect::SetCustomMaterial(Panel(), _b, second, true);
    EXPECT_EQ(Get<engine::Graphic>("Panel").GetMaterial(), first);
    // The icon is below the mark. `first`, set with false, passed it by; `second`, set with true,
    // did not, or the earlier one would show here too.
    EXPECT_EQ(Get<engine::Graphic>("Panel/Badge/Icon").GetMaterial(), second);
    EXPECT_EQ(Get<engine::Graphic>("Panel/Plain").GetMaterial(), nullptr);

    GuiEffect::Reset(Panel(), _a);
    // The later effect was kept while it was covered, so it shows once the earlier one is reset.
    EXPECT_EQ(Get<engine::Graphic>("Panel").GetMaterial(), second);
}

TEST_F(GuiEffectTest, ResetStopsAtAGraphicWithoutEffects) {
    GuiEffect::GrayEffect(At("Canvas/Panel/Plain"), _a);
    // The panel has no effect of its own, so the walk ends there and never reaches the text. An
    // effect put on a child has to be reset from that child.
    GuiEffect::Reset(Panel(), _a);
    EXPECT_EQ(ColorOf("Panel/Plain"), Gray);
}

TEST_F(GuiEffectTest, AnOwnerTakesItsEffectOffACopyToo) {
    GuiEffect::GrayEffect(Panel(), _a);
    // The copy is made while the gray shows. It must carry the record of the owner and the true
    // colour along, or the reset could not bring back red.
    engine::SceneObject& copy = engine::Instantiate(Panel(), &At("Canvas").GetTransform());
    GuiEffect::Reset(copy, _a);
    EXPECT_EQ(copy.GetComponent<engine::Graphic>()->GetColor(), Red);
    EXPECT_EQ(ColorOf("Panel"), Gray);
}

TEST_F(GuiEffectTest, NeedsExactlyOneInstance) {
    const engine::Ref second = PlaceEffect();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(GuiEffect::Instance(), _effect.GetComponent<GuiEffect>());

    _effect.DestroyNow();
    // With no instance left, the calls throw instead of quietly doing nothing.
    EXPECT_THROW(GuiEffect::GrayEffect(Panel(), _a), std::logic_error);
    EXPECT_THROW(GuiEffect::Desaturate(Panel(), _a, false), std::logic_error);
}

TEST_F(GuiEffectTest, SlidesAPanelOntoItsTarget) {
    engine::RectTransform& panel = *Panel().GetRectTransform();
    int finishes = 0;
    GuiEffect::AnimateSlide(panel, {300, 0}, 1, [&] { ++finishes; }).Start();
    RunFor(0.2f);
    // After 0.2 seconds the panel has to be past halfway but short of the target, and the callback
    // must not have run yet.
    EXPECT_THAT(panel.AnchoredPosition().x, testing::AllOf(testing::Gt(150), testing::Lt(290)));
    EXPECT_EQ(finishes, 0);
    RunFor(1);
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(300, 0));
    EXPECT_EQ(finishes, 1);
}

TEST_F(WidgetTest, ASaturatedSpriteChangesOnlyItsOwnCopyOfTheMaterial) {
    PlaceCanvas(R"({"name": "Icon", "rect": {}, "Image": {},
                    "SaturatedSprite": {"saturatedImage": "."}})");
    RunFrames();
    EXPECT_TRUE(IsDesaturated("Icon"));
    // The shared material must stay at 0, or other graphics drawn with it would be desaturated
    // too.
    EXPECT_EQ(engine::LoadAsset<engine::Material>("Materials/Interface")->Float("_Desaturate"), 0);

    // Holding the material here allows the check that destroying the icon destroyed its private
    // copy as well.
    const auto copy = Get<engine::Image>("Icon").GetMaterial();
    At("Canvas/Icon").DestroyNow();
    EXPECT_TRUE(copy->IsDestroyed());
}

TEST_F(WidgetTest, ACopyOfASaturatedSpriteDrawsThroughAMaterialOfItsOwn) {
    PlaceCanvas(R"({"name": "Icon", "rect": {}, "SaturatedSprite": {"saturatedImage": "Picture"},
                    "children": [{"id": "Picture", "rect": {}, "Image": {}}]})");
    RunFrames();
    const auto original = Get<engine::Image>("Icon/Picture").GetMaterial();

    engine::SceneObject& icon = At("Canvas/Icon");
    const engine::SceneObject& copy = engine::Instantiate(icon, &At("Canvas").GetTransform());
    const auto& image = *copy.Find("Picture")->GetComponent<engine::Image>();
    const auto own = image.GetMaterial();
    ASSERT_TRUE(own);
    EXPECT_NE(own, original);
    EXPECT_EQ(own->Float("_Desaturate"), 1);
    // The original takes its own material with it. If the copy still drew through that one, it
    // would be left with a destroyed material.
    icon.DestroyNow();
    RunFrames();
    EXPECT_FALSE(own->IsDestroyed());
    EXPECT_EQ(image.GetMaterial(), own);
}

class DialogTabsTest : public WidgetTest {
protected:
    // Places a shop with two tabs. `secondCallback` is spliced into the JSON of B's callback after
    // its target, so a test can name a wrong component or method. The default names no component,
    // and ShowB is still found on the target.
    DialogTabsManager& PlaceTabs(const std::string& secondCallback = R"("method": "ShowB")") {
        PlaceEffect();
        AddAsset("Tab", R"({"rect": {}, "Button": {},
            "DialogTab": {"button": ".", "selectedView": "On", "deselectedView": "Off"},
            "children": [{"id": "On", "rect": {}, "Image": {}},
                         {"id": "Off", "rect": {}, "Image": {}}]})");
        PlaceCanvas(R"({"name": "Shop", "rect": {}, "Shop": {},
            "DialogTabsManager": {"tabCallbacks": [
                {"Tab": "A", "callback": {"target": ".", "component": "Shop", "method": "ShowA"}},
                {"Tab": "B", "callback": {"target": ".", )" +
                    secondCallback + R"(}}]},
            "children": [{"id": "A", "template": "Tab", "rect": {"position": [-200, 0]}},
                         {"id": "B", "template": "Tab", "rect": {"position": [200, 0]}}]})");
        return Get<DialogTabsManager>("Shop");
    }

    const std::string& Shown() { return Get<Shop>("Shop").shown; }

    bool LooksSelected(const std::string& tab) {
        const bool on = At("Canvas/Shop/" + tab + "/On").IsActiveSelf();
        // Exactly one of the two views is active, whatever the state.
        EXPECT_NE(At("Canvas/Shop/" + tab + "/Off").IsActiveSelf(), on);
        return on;
    }
};

TEST_F(DialogTabsTest, RunsATabsCallbackOnceForEachSelection) {
    DialogTabsManager& tabs = PlaceTabs();
    tabs.Init(1);
    EXPECT_FALSE(LooksSelected("A"));
    EXPECT_TRUE(LooksSelected("B"));
    EXPECT_FALSE(Get<engine::Button>("Shop/B").IsInteractable());

    // B is already selected, so this adds no letter, and neither does the second tap on A.
    tabs.OnTabSelected(&At("Canvas/Shop/B"));
    Tap("Canvas/Shop/A");
    Tap("Canvas/Shop/A");
    EXPECT_EQ(Shown(), "BA");
    EXPECT_TRUE(LooksSelected("A"));
    EXPECT_FALSE(LooksSelected("B"));

    // Init runs the callback even though A is selected already, which gives the last letter of
    // "BAA".
    tabs.Init(0);
    // There are just tabs 0 and 1. The failed call must leave the selection as it was.
    EXPECT_THROW(tabs.Init(2), std::out_of_range);
    EXPECT_EQ(tabs.SelectedTab(), 0);

    // An object that is no tab clears the selection and runs no callback.
    tabs.OnTabSelected(&At("Canvas"));
    EXPECT_EQ(tabs.SelectedTab(), DialogTabsManager::NoTab);
    EXPECT_FALSE(LooksSelected("A"));
    EXPECT_EQ(Shown(), "BAA");
}

TEST_F(DialogTabsTest, ADisabledTabIsColourlessAndInert) {
    DialogTabsManager& tabs = PlaceTabs();
    tabs.Init(1);
    // B is the selected tab at this point, so disabling it also has to switch it to its deselected
    // view.
    tabs.Tabs()[1]->Enabled(false);
    EXPECT_FALSE(LooksSelected("B"));
    EXPECT_TRUE(IsDesaturated("Shop/B/Off"));
    Tap("Canvas/Shop/A");
    Tap("Canvas/Shop/B");
    EXPECT_EQ(Shown(), "BA");

    tabs.Tabs()[1]->Enabled(true);
    EXPECT_FALSE(IsDesaturated("Shop/B/Off"));
    Tap("Canvas/Shop/B");
    EXPECT_EQ(Shown(), "BAB");
}

TEST_F(DialogTabsTest, RefusesACallbackThatDoesNotExist) {
    // The first case names a method that Shop does not register, the second a component that does
    // not offer ShowB. Both must fail while the tabs are being placed, not at the first tap.
    for (const char* callback :
         {R"("method": "ShowC")", R"("component": "Button", "method": "ShowB")"}) {
        EXPECT_THAT([&] { PlaceTabs(callback); },
                    testing::ThrowsMessage<engine::AssetError>(HasSubstr("has a method")));
    }
}

TEST_F(WidgetTest, MapsGiveTheFirstEntryOfAKeyOrAFallback) {
    AddFile("Dot.svg", R"(<svg width="8" height="8"></svg>)");
    const Shop& shop = *Place(R"({"Shop": {
        "colors": {"colorsMap": [{"Id": "hot", "Color": "#ff0000"}, {"Id": "hot", "Color": "#00ff00"}]},
        "sprites": {"spritesMap": [{"Id": "dot", "Sprite": "Dot"}, {"Id": "dot"}]}}})")
                            .GetComponent<Shop>();
    // Of two entries with the same key the first wins, and keys are case sensitive, so "Hot" falls
    // back to white.
    EXPECT_EQ(shop.colors["hot"], Red);
    EXPECT_EQ(shop.colors["Hot"], Color::White());
    EXPECT_EQ(shop.colors.GetColor("cold", Gray), Gray);
    EXPECT_EQ(shop.sprites["dot"], engine::LoadAsset<engine::Sprite>("Dot"));
    EXPECT_EQ(shop.sprites["dash"], nullptr);
}

TEST_F(WidgetTest, ASafeAreaFitterFollowsTheAreaOnItsAxesAndPlatforms) {
    struct Case {
        std::string fields;
        bool inEditor;
        Vec2 min, max;
    };
    // Outside the editor a fitter for another platform leaves the anchors at 0.5; in the editor
    // the same fitter applies. An axis that is switched off stretches from 0 to 1.
    for (const auto& [fields, inEditor, min, max] : {
             Case{"", false, {0.1f, 0.05f}, {0.8f, 0.95f}},
             {R"("fitHorizontaly": false)", false, {0, 0.05f}, {1, 0.95f}},
             {R"("fitVerticaly": false, "platforms": "Android")", false, {0.1f, 0}, {0.8f, 1}},
             {R"("platforms": "IOS")", false, Vec2(0.5f), Vec2(0.5f)},
             {R"("platforms": "IOS")", true, {0.1f, 0.05f}, {0.8f, 0.95f}},
         }) {
        SCOPED_TRACE(fields);
        engine::Application::SetHost({.isEditor = inEditor});
        // The panel is placed under default metrics and the safe area arrives later, so the fitter
        // has to notice the change.
        engine::Screen::SetMetrics({});
        const auto& panel =
            *Place(R"({"rect": {}, "SafeAreaFitter": {)" + fields + "}}").GetRectTransform();
        RunFrames();
        // The area runs from 100 to 800 of 1000 across and from 100 to 1900 of 2000 up, which
        // gives anchors of 0.1 to 0.8 and 0.05 to 0.95.
        engine::Screen::SetMetrics({1000, 2000, 420, engine::Rect{100, 100, 700, 1800}});
        RunFrames();
        EXPECT_EQ(panel.AnchorMin(), min);
        EXPECT_EQ(panel.AnchorMax(), max);
    }
}

} // namespace
