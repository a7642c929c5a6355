/*
 * Drives a horizontal scroller with a simulated finger, wheel and scrollbar, and reads the result
 * from the position of its content. PlaceScroller builds a view 1000 wide over one item, and the
 * input helpers then move that content while frames run. X is 0 when the content's left end is in
 * place and falls as it moves left; with the usual item of 5000 the right end is reached at 1000 -
 * 5000 = -4000.
 */
#include "engine/assets/asset_library.h"
#include "engine/core/time.h"
#include "engine/input/input_feed.h"
#include "engine/ui/scrollbar.h"
#include "gui/carousel/carousel_horizontal_scroller.h"
#include "gui/gui_pool.h"
#include "gui/register_types.h"
#include "support/interface_test.h"

namespace {

using engine::Vec2;
using Pennick::Gui::CarouselHorizontalScroller;

constexpr Vec2 Middle{540, 960};
/// Enough for a drag to begin.
constexpr Vec2 Nudge{30, 0};

/// A view 1000 wide over one wide item.
class CarouselScrollerTest : public InterfaceTest {
protected:
    CarouselScrollerTest() { gui::RegisterTypes(Types()); }

    // The fields are spliced into the JSON just before "content", so a text that is not empty has
    // to end with a comma. Frames run before the scroller is returned, so tests start from content
    // that has been laid out.
    CarouselHorizontalScroller& PlaceScroller(const std::string& fields = "", int width = 5000) {
        PlaceCanvas(R"(
            {"id": "Bar", "rect": {"position": [0, -400], "size": [1000, 50]}, "Image": {},
             "Scrollbar": {"handle": "Handle"}, "children": [{"id": "Handle", "rect": {}}]},
            {"name": "View", "rect": {"size": [1000, 300]}, "Image": {},
             "CarouselHorizontalScroller": {)" +
                    fields + R"(
                 "content": "Content", "horizontalScrollbar": "Bar"},
             "children": [{"id": "Content", "rect": {"anchor": [0, 0.5]}, "LayoutElement": {},
                 "ListLayout": {"alignment": "Center"}, "ContentFitter": {"fitWidth": true},
                 "children": [{"name": "Item", "rect": {"size": [)" +
                    std::to_string(width) + ", 100]}}]}]}");
        RunFrames(2);
        return Get<CarouselHorizontalScroller>("View");
    }

    engine::RectTransform& Item() { return Get<engine::RectTransform>("View/Content/Item"); }
    float X() { return Get<engine::RectTransform>("View/Content").AnchoredPosition().x; }

    /// Leaves the finger down.
    void Drag(const Vec2& by) {
        // The press lies 30 to the left, and the first move only starts the drag. The content then
        // follows the second move alone, so a drag by -200 puts X at -200.
        Press(Middle - Nudge);
        Move(Middle);
        Move(Middle + by);
    }

    // The turn is only queued here; the frame that follows hands it to the scroller, which lies
    // under this position.
    void TurnWheel(const Vec2& notches) {
        engine::InputFeed::TurnWheel({.position = Middle, .delta = notches});
        RunFrames();
    }
};

TEST_F(CarouselScrollerTest, HoldsItsEndsAsItsMovementTypeSays) {
    // An elastic end yields only partly: 100 of finger past the end moves the content 52.1. An
    // item of 400, narrower than the view, behaves the same.
    struct Case {
        std::string movement;
        int width;
        float dragged, atRest;
    };
    for (const auto& [movement, width, dragged, atRest] : {Case{"Elastic", 5000, 52.1f, 0},
                                                           {"Elastic", 400, 52.1f, 0},
                                                           {"Clamped", 5000, 0, 0},
                                                           {"Unrestricted", 5000, 100, 100}}) {
        SCOPED_TRACE(movement);
        const auto& scroller = PlaceScroller(R"("movement": ")" + movement + "\",", width);
        Drag({100, 70});
        // The finger rests for a second. The elastic content must not spring back while held, and
        // no speed may be left that would carry the unrestricted content beyond 100 after the
        // release.
        RunFor(1);
        EXPECT_NEAR(X(), dragged, 0.1f);
        // The drag also went 70 upwards, which a horizontal scroller ignores.
        EXPECT_EQ(scroller.Content->AnchoredPosition().y, 0);
        Release();
        RunFor(1);
        EXPECT_NEAR(X(), atRest, 0.1f);
        At("Canvas").DestroyNow();
    }
}

TEST_F(CarouselScrollerTest, AFlickCoastsInRealTimeUntilItIsCaught) {
    auto& scroller = PlaceScroller();
    // With game time stopped, content that coasted in scaled time would not move at all.
    engine::Time::SetScale(0);
    Swipe({1000, 960}, {100, 960}, 30);
    const float velocity = scroller.Velocity.x;
    const float released = X();
    // The swipe covers 900 to the left. One second of coasting leaves 0.135 of the speed, so about
    // -1800 becomes about -243.
    EXPECT_NEAR(velocity, -1800, 100);
    RunFor(1);
    EXPECT_NEAR(scroller.Velocity.x, velocity * 0.135f, 1);
    EXPECT_LT(X(), released - 600);

    Press(Middle);
    EXPECT_EQ(scroller.Velocity, Vec2(0));
}

TEST_F(CarouselScrollerTest, WithoutInertiaItStopsWithTheFinger) {
    PlaceScroller(R"("inertia": {"Condition": false},)");
    // The finger is lifted while still in motion, so without the setting the content would run on
    // past -200.
    Drag({-200, 0});
    Release();
    RunFor(1);
    EXPECT_NEAR(X(), -200, 0.01f);
}

TEST_F(CarouselScrollerTest, AFrameWithoutTimeLeavesTheVelocityAlone) {
    const auto& scroller = PlaceScroller();
    Drag({-100, 0});
    const Vec2 velocity = scroller.Velocity;
    // Velocity is distance over time, and a frame of length zero offers nothing to divide by. The
    // finger is still down, so the drag is live during that frame.
    GetRuntime().Frame(0);
    EXPECT_EQ(scroller.Velocity, velocity);
}

TEST_F(CarouselScrollerTest, ClampedContentStaysInViewUnderWheelAndCoasting) {
    auto& scroller = PlaceScroller(R"("movement": "Clamped", "scrollSensitivity": 20,)");
    // The larger axis counts and the other is dropped: -3 * 20 = -60, where a sum of both would
    // give -40. The next turn asks for 200 to the right and is stopped at 0.
    TurnWheel({1, -3});
    EXPECT_NEAR(X(), -60, 0.01f);
    TurnWheel({10, 0});
    EXPECT_NEAR(X(), 0, 0.01f);
    scroller.Velocity = {-20000, 0};
    RunFor(1);
    EXPECT_NEAR(X(), -4000, 0.01f);
}

TEST_F(CarouselScrollerTest, LockedItIgnoresThePlayerButStillCoasts) {
    auto& scroller = PlaceScroller(R"("Locked": true,)");
    TurnWheel({0, -3});
    Drag({-200, 0});
    EXPECT_EQ(X(), 0);
    scroller.Velocity = {-100, 0};
    // Coasting fades out near -49, and the velocity ends at exactly zero instead of shrinking for
    // ever.
    RunFor(4);
    const float rest = X();
    EXPECT_NEAR(rest, -49, 1);
    EXPECT_EQ(scroller.Velocity, Vec2(0));

    scroller.Locked = false;
    // The finger has been down since the locked drag. The first move after unlocking only sets a
    // new starting point, and the second counts for its own 10, so the 200 dragged while locked do
    // not arrive as a jump.
    Move(Middle - Vec2(210, 0));
    Move(Middle - Vec2(220, 0));
    EXPECT_NEAR(X(), rest - 10, 0.01f);
}

TEST_F(CarouselScrollerTest, ReportsNoticeableMovesAndKeepsItsScrollbarInStep) {
    auto& scroller = PlaceScroller();
    auto& bar = Get<engine::Scrollbar>("Bar");
    std::vector<float> reports;
    scroller.ValueChangedEvent.Add([&](Vec2 position) { reports.push_back(position.x); });
    Drag({-400, 0});
    // The drag by 400 of a possible 4000 reports 0.1. The further 0.2 is too little to report, so
    // one entry remains. The bar's size is the visible share, 1000 / 5000 = 0.2.
    Move(Middle - Vec2(400.2f, 0));
    RunFor(1);
    EXPECT_THAT(reports, testing::ElementsAre(testing::FloatEq(0.1f)));
    EXPECT_FLOAT_EQ(bar.Value(), 0.1f);
    EXPECT_FLOAT_EQ(bar.Size(), 0.2f);
    Release();

    // The bar is centred 400 below the middle, at a height of 560. Its handle covers about 120 to
    // 320 there, so the swipe grips it and pulls it past the end of the bar.
    Swipe({200, 560}, {1070, 560});
    EXPECT_NEAR(X(), -4000, 0.01f);

    scroller.SetHorizontalScrollbar(nullptr);
    // Once detached, the bar may be moved without taking the content along.
    bar.SetValue(0.5f);
    EXPECT_NEAR(X(), -4000, 0.01f);
}

TEST_F(CarouselScrollerTest, RestoresASavedPositionUnlessADragHasResetIt) {
    auto& scroller = PlaceScroller();
    for (const bool resetOnDrag : {false, true}) {
        scroller.SetHorizontalNormalizedPosition(0.25f);
        scroller.SavePosition(resetOnDrag);
        // A quarter of the 4000 is -1000, and the drag leads on to -1200. Restoring goes back to
        // -1000, unless the drag has dropped the saved position, in which case the content stays
        // put.
        Drag({-200, 0});
        scroller.RestorePosition(true);
        EXPECT_NEAR(X(), resetOnDrag ? -1200 : -1000, 0.01f);
        Release();
    }
}

TEST_F(CarouselScrollerTest, OnlyTheLatestScrollRequestOfAnActiveScrollerCallsBack) {
    auto& scroller = PlaceScroller();
    std::string calls;
    scroller.ScrollTo(Item(), [&] { calls += "replaced "; });
    // This request replaces the one above, whose callback never runs. It also asks for another
    // scroll from within its own callback, so the scroller must not discard that new request when
    // the callback returns.
    scroller.ScrollTo(Item(), [&] {
        calls += "latest ";
        scroller.ScrollTo(Item(), [&] { calls += "nested"; });
    });
    RunFrames(2);
    // A request made while the view is inactive is dropped: its callback stays silent in the
    // frames that follow.
    At("Canvas/View").SetActive(false);
    scroller.ScrollTo(Item(), [&] { calls += "inactive"; });
    RunFrames(2);
    EXPECT_EQ(calls, "latest nested");
}

TEST_F(CarouselScrollerTest, ClearingReturnsPooledChildrenAndDestroysTheOthers) {
    auto& scroller = PlaceScroller();
    AddAsset("Card", R"({"rect": {}})");
    auto& pool = Pennick::Gui::GuiPool::GuiPoolRegistry::GetPool(
        engine::LoadAsset<engine::Template>("Card"));
    const engine::Ref pooled = pool.Spawn();
    pooled->GetTransform().SetParent(scroller.Content.Get());
    const engine::Ref plain = Item();

    // The content is empty at once, but the plain item is only certain to be gone after a frame.
    // The pool hands out the same object again, which shows that it was returned and not
    // destroyed.
    scroller.Clear();
    EXPECT_EQ(scroller.Content->ChildCount(), 0);
    RunFrames();
    EXPECT_FALSE(plain);
    EXPECT_EQ(&pool.Spawn(), pooled.Get());
}

TEST_F(CarouselScrollerTest, CentresAFewItemsIfAsked) {
    // An item of 200 leaves 800 of the view free, and the setting puts it in the middle instead of
    // at the left end.
    PlaceScroller(R"("alignToCenter": true,)", 200);
    EXPECT_NEAR(engine::ScreenCenter(Item()).x, Middle.x, 0.01f);
}

} // namespace
