/*
 * Checks how fingers and the wheel become events on interface objects, and how buttons, toggles,
 * scrollbars and page scrollers answer them. Tests place a canvas, feed input through InputFeed or
 * helpers such as Tap and Swipe, and run frames so that it is delivered. PointerTest gathers what
 * its listeners hear in a string and a count, which the Take methods return and empty, so each
 * expectation covers only what came since the last. PageScrollerTest builds one book of three
 * pages for its tests.
 */
#include <fmt/core.h>

#include "engine/input/input_feed.h"
#include "engine/services/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/toggle.h"
#include "support/interface_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The centre of a screen of 1080 by 1920 pixels, where a rectangle without a position has its own
// centre.
constexpr Vec2 Middle{540, 960};

class PointerTest : public InterfaceTest {
protected:
    // Appends a word and a space for each event, so one string shows both which events came and in
    // what order. Listeners are added to those already there, so recording two triggers mixes
    // their words.
    void Record(EventTrigger& trigger) {
        const std::pair<Event<const PointerEvent&>*, const char*> events[] = {
            {&trigger.Entered, "enter"},    {&trigger.Pressed, "down"},
            {&trigger.DragBegan, "begin"},  {&trigger.Dragged, "drag"},
            {&trigger.Released, "up"},      {&trigger.Clicked, "click"},
            {&trigger.DragEnded, "end"},    {&trigger.Exited, "exit"},
            {&trigger.WheelTurned, "wheel"}};
        for (const auto& [event, name] : events) {
            event->Add([this, name](const PointerEvent&) { _heard += std::string(name) + " "; });
        }
    }

    void CountClicks(const std::string& path) {
        Get<Button>(path).Clicks().Subscribe([this] { ++_clicks; });
    }

    std::string TakeHeard() { return std::exchange(_heard, {}); }
    int TakeClicks() { return std::exchange(_clicks, 0); }

    // Gives the name of the object hit, or an empty string where nothing catches the pointer.
    std::string HitAt(const Vec2& point) {
        const SceneObject* hit = Pointers::HitTest(point);
        return hit != nullptr ? hit->Name() : "";
    }

private:
    std::string _heard;
    int _clicks = 0;
};

TEST_F(PointerTest, DeliversEachGestureInOrder) {
    PlaceCanvas(
        R"({"name": "Pad", "rect": {"size": [400, 400]}, "Image": {}, "EventTrigger": {}})");
    Record(Get<EventTrigger>("Pad"));

    // 10 pixels are too few for a drag, so this is a click. The 100 pixels below are a drag over
    // two frames, hence two "drag" and no "click".
    Swipe(Middle, Middle + Vec2(10, 0), 2);
    EXPECT_EQ(TakeHeard(), "enter down up click exit ");
    Swipe(Middle, Middle + Vec2(100, 0), 2);
    EXPECT_EQ(TakeHeard(), "enter down begin drag drag up end exit ");

    InputFeed::FingerDown(0, Middle);
    RunFrames();
    // A cancelled touch still gets "up" and "exit", so that nothing stays pressed, but no "click".
    InputFeed::CancelTouches();
    RunFrames();
    EXPECT_EQ(TakeHeard(), "enter down up exit ");

    InputFeed::TurnWheel({Middle, {0, 1}});
    // Two frames but one "wheel": a turn is delivered once and not repeated in the next frame.
    RunFrames(2);
    EXPECT_EQ(TakeHeard(), "wheel ");
}

TEST_F(PointerTest, AButtonClicksOnlyWhenTheFingerLiftsOverItAndItAcceptsInput) {
    PlaceCanvas(R"({"name": "Panel", "rect": {}, "CanvasGroup": {}, "children": [
        {"name": "Ok", "rect": {}, "Button": {}, "children": [{"rect": {"size": [400, 100]}, "Image": {}}]}]})");
    CountClicks("Panel/Ok");
    Button& button = Get<Button>("Panel/Ok");

    // The button has no image of its own. Its child, 200 to either side of the middle, catches the
    // finger for it, so 150 still ends over the button and 250 does not. Nothing here takes drags,
    // so a long move alone does not cost the click.
    Swipe(Middle, Middle + Vec2(150, 0));
    EXPECT_EQ(TakeClicks(), 1);
    Swipe(Middle, Middle + Vec2(250, 0));
    Swipe(Middle + Vec2(250, 0), Middle);
    EXPECT_EQ(TakeClicks(), 0);

    // Three ways to refuse input, each undone before the next so that it is tested alone: the
    // group, the component being disabled, and the button's own setting.
    Get<CanvasGroup>("Panel").SetInteractable(false);
    Tap(button);
    Get<CanvasGroup>("Panel").SetInteractable(true);
    button.SetEnabled(false);
    Tap(button);
    button.SetEnabled(true);
    button.SetInteractable(false);
    // Added for the last tap only. The "click" it hears proves that the tap did reach the object,
    // and that the button itself held back.
    Record(button.GetSceneObject().AddComponent<EventTrigger>());
    Tap(button);
    EXPECT_EQ(TakeClicks(), 0);
    EXPECT_THAT(TakeHeard(), testing::HasSubstr("click"));
}

TEST_F(PointerTest, DraggingAListReleasesItsButtonWithoutAClick) {
    PlaceCanvas(R"({"name": "List", "rect": {}, "EventTrigger": {}, "children": [
        {"name": "Row", "rect": {"size": [800, 800]}, "Image": {}, "Button": {}}]})");
    CountClicks("List/Row");
    InputFeed::FingerDown(0, Middle);
    RunFrames();
    EXPECT_TRUE(Get<Button>("List/Row").IsPressed());
    // The trigger on the list takes the drag, and the button under the finger is let go at once.
    InputFeed::FingerMove(0, Middle + Vec2(0, 100));
    RunFrames();
    EXPECT_FALSE(Get<Button>("List/Row").IsPressed());
    // The finger lifts over the row again, which would be a click had the drag not taken it.
    InputFeed::FingerUp(0, Middle);
    RunFrames();
    EXPECT_EQ(TakeClicks(), 0);
}

TEST_F(PointerTest, HitsTheTopmostGraphicThatCatchesPointers) {
    // Front comes after Back and so lies over it. Moved by 70, its left edge is 20 right of the
    // middle, out of reach, and a touch margin of 30 brings it back. A sorting order counts only
    // with overrideSorting, and a canvas that sorts itself needs a Raycaster to be hit. An alpha
    // of 0 does not stop a hit.
    const struct {
        std::string front, expected;
        /// Set by code, as a tween does: an asset cannot give a scale of 0.
        float scale = 1;
    } cases[] = {
        {R"("rect": {}, "Image": {"alpha": 0})", "Front"},
        {R"("rect": {}, "Image": {"raycastTarget": false})", "Back"},
        {R"("rect": {}, "Text": {})", "Back"},
        {R"("rect": {}, "Image": {})", "Back", 0},
        {R"("rect": {}, "Image": {}, "CanvasGroup": {"blocksRaycasts": false})", "Back"},
        {R"("rect": {"position": [70, 0]}, "Image": {})", "Back"},
        {R"("rect": {"position": [70, 0]}, "Image": {"touchMargin": 30})", "Front"},
        {R"("rect": {"position": [70, 0]}, "RectMask": {},
            "children": [{"rect": {"size": [400, 400]}, "Image": {}}])",
         "Back"},
        {R"("rect": {}, "Image": {}, "Canvas": {"sortingOrder": -1})", "Front"},
        {R"("rect": {}, "Image": {}, "Canvas": {"enabled": false})", "Back"},
        {R"("rect": {}, "Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1})",
         "Back"},
        {R"("rect": {}, "Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1},
            "Raycaster": {})",
         "Front"},
        {R"("rect": {}, "Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1},
            "Raycaster": {})",
         "Back"},
    };
    for (const auto& [front, expected, scale] : cases) {
        SCOPED_TRACE(fmt::format("{} at scale {}", front, scale));
        SceneObject& canvas = PlaceCanvas(R"({"name": "Back", "rect": {}, "Image": {}},
                                             {"name": "Front", )" +
                                          front + "}");
        Get<RectTransform>("Front").SetLocalScale(Vec3(scale));
        EXPECT_EQ(HitAt(Middle), expected);
        canvas.DestroyNow();
    }
}

TEST_F(PointerTest, TheCanvasFollowsTheScreenSoThatWorldPositionsArePixels) {
    SceneObject& canvas = PlaceCanvas(
        R"({"name": "Corner", "rect": {"anchor": [1, 1], "pivot": [1, 1]}, "Image": {}})");
    // At half the usual height a canvas unit is half a pixel: 960 pixels are 1920 units and 720
    // are 1440. The corner's 100 units are 50 pixels, from (670, 910) to (720, 960), so 671 hits
    // and 669 misses.
    Screen::SetMetrics({.width = 720, .height = 960});
    RunFrames();
    EXPECT_EQ(canvas.GetRectTransform()->Size(), Vec2(1440, 1920));
    EXPECT_EQ(ScreenCenter(Get<RectTransform>("Corner")), Vec2(695, 935));
    EXPECT_EQ(HitAt({671, 911}), "Corner");
    EXPECT_EQ(HitAt({669, 911}), "");
}

TEST_F(PointerTest, AFingerStaysOverTheInterfaceInTheFrameInWhichItsClickRemovesIt) {
    SceneObject& canvas =
        PlaceCanvas(R"({"name": "Close", "rect": {}, "Image": {}, "Button": {}})");
    TapAt({10, 10});
    EXPECT_FALSE(Pointers::IsOverInterface(0));
    Get<Button>("Close").OnClick.Add([&] { canvas.DestroyNow(); });
    Tap("Canvas/Close");
    EXPECT_EQ(GetScene().Find("Canvas"), nullptr);
    // The canvas is already gone, but code that asks later in this frame must still learn that the
    // finger was on the interface. The next frame forgets it.
    EXPECT_TRUE(Pointers::IsOverInterface(0));
    RunFrames();
    EXPECT_FALSE(Pointers::IsOverInterface(0));
}

TEST_F(PointerTest, AToggleShowsItsStateAndNotifiesOnlyOnAChange) {
    PlaceCanvas(R"({"name": "Sound", "rect": {}, "Image": {},
                    "Toggle": {"isOn": true, "onView": "On", "offView": "Off"},
                    "children": [{"id": "On"}, {"id": "Off"}]})");
    Toggle& toggle = Get<Toggle>("Sound");
    std::vector<bool> values;
    // Subscribing delivers the current value at once, which is the first true in the list. Setting
    // true again adds nothing, and the tap adds false.
    toggle.Values().Subscribe([&](bool on) { values.push_back(on); });
    EXPECT_FALSE(At("Canvas/Sound/Off").IsActiveSelf());
    toggle.SetOn(true);
    Tap(toggle);
    EXPECT_THAT(values, ElementsAre(true, false));
    EXPECT_TRUE(At("Canvas/Sound/Off").IsActiveSelf());
    EXPECT_FALSE(At("Canvas/Sound/On").IsActiveSelf());
}

TEST_F(PointerTest, AScrollbarsHandleFollowsTheFingerFromWhereItWasGripped) {
    PlaceCanvas(R"({"name": "Bar", "rect": {"size": [1000, 40]}, "Image": {},
                    "Scrollbar": {"handle": "Handle", "size": 0.2},
                    "children": [{"id": "Handle", "rect": {"stretch": [0, 0, 0, 0]}}]})");
    // The bar spans 40 to 1040 and the handle is 200 wide, so it has 800 to travel. Gripped 20
    // from its left edge and moved by 400, it stands at 400 / 800 = 0.5 with its centre at 140 +
    // 400 = 540.
    Swipe({60, 960}, {460, 960});
    EXPECT_NEAR(Get<Scrollbar>("Bar").Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(ScreenCenter(Get<RectTransform>("Bar/Handle")).x, 540, 0.1f);
    // This is beside the handle, which now spans 440 to 640. It moves towards the finger and stops
    // at the end of the bar.
    TapAt({1030, 960});
    EXPECT_EQ(Get<Scrollbar>("Bar").Value(), 1);
}

class PageScrollerTest : public InterfaceTest {
protected:
    PageScrollerTest() {
        // Ends with the brace that closes the dot's object, while its opening brace and name stand
        // in the text below.
        const std::string dot = R"("rect": {}, "Image": {}, "Toggle": {}})";
        PlaceCanvas(R"({"name": "Book", "rect": {"size": [1000, 600]}, "Image": {},
            "PageScroller": {"content": "Pages", "pagination": "Dots", "pageSpacing": 50},
            "children": [
              {"id": "Pages", "rect": {}, "children": [
                {"name": "0", "rect": {}}, {"name": "1", "rect": {}}, {"name": "2", "rect": {}}]},
              {"id": "Dots", "rect": {"position": [0, -500]}, "ListLayout": {}, "children": [
                {"name": "0", )" +
                    dot + R"(, {"name": "1", )" + dot + R"(, {"name": "2", )" + dot + "]}]}");
    }

    PageScroller& Book() { return Get<PageScroller>("Book"); }

    // Waits for the movement to settle, then checks the three things that must agree: the page
    // number, the page standing in the middle of the screen, and the one dot that is on.
    void ExpectToRestOn(int page) {
        RunFor(1);
        EXPECT_EQ(Book().CurrentPage(), page);
        EXPECT_NEAR(ScreenCenter(Get<RectTransform>("Book/Pages/" + std::to_string(page))).x, 540,
                    0.01f);
        for (int dot = 0; dot < 3; ++dot) {
            EXPECT_EQ(Get<Toggle>("Book/Dots/" + std::to_string(dot)).IsOn(), dot == page);
        }
    }
};

TEST_F(PageScrollerTest, TurnsForAFlickOrALongDragAndOtherwiseSnapsBack) {
    // The same 100 pixels turn the page in 4 frames but not in 60, where only a long drag such as
    // 400 does. The last two cases flick past the first and the last page and must stay there.
    const struct {
        int from;
        float distance;
        int frames, to;
    } cases[] = {{0, -100, 4, 1}, {0, -100, 60, 0}, {0, -400, 120, 1},
                 {1, 100, 4, 0},  {0, 500, 5, 0},   {2, -500, 5, 2}};
    for (const auto& [from, distance, frames, to] : cases) {
        SCOPED_TRACE(testing::Message() << distance << " in " << frames << " from " << from);
        Book().GoToPage(from);
        // Lets the book come to rest on the starting page, so the swipe does not catch it moving.
        RunFor(1);
        Swipe(Middle, Middle + Vec2(distance, 0), frames);
        ExpectToRestOn(to);
    }
}

TEST_F(PageScrollerTest, TogglesTurnPagesAndEachChangeIsAnnouncedOnce) {
    std::vector<int> pages;
    Book().PageChanged.Add([&](int page) { pages.push_back(page); });
    Tap("Canvas/Book/Dots/2");
    ExpectToRestOn(2);
    // A second tap on the dot of the current page must neither switch that dot off nor announce
    // the page again.
    Tap("Canvas/Book/Dots/2");
    ExpectToRestOn(2);
    // A page number below the range goes to the first page. The swipe that follows would turn to
    // page 1 if scrolling were still enabled.
    Book().GoToPage(-5);
    Book().SetScrollingEnabled(false);
    Swipe(Middle, Middle - Vec2(500, 0));
    ExpectToRestOn(0);
    EXPECT_THAT(pages, ElementsAre(2, 0));
}

} // namespace
