/*
 * Checks that a carousel shows a long list through a small number of reused views. Build makes the
 * canvas, a list of 0, 1, 2 and so on, a counting factory and the carousel, and the tests call
 * Init before scrolling by finger or by method. Every view displays the number of its element, so
 * Shown tells which part of the list is live, and the factory's count tells whether views were
 * recycled or newly made. The data is shared with the carousel, so both see changes to it.
 */
#include <numeric>

#include <fmt/format.h>

#include "engine/assets/asset_library.h"
#include "engine/scene/template.h"
#include "gui/carousel/chat_carousel.h"
#include "gui/register_types.h"
#include "support/interface_test.h"

namespace {

using namespace Pennick::Gui;
using engine::Vec2;
using testing::ElementsAre;
using Numbers = std::vector<int>;

constexpr Vec2 Middle{540, 960};
// Marks a view that has no element; the lists count up from 0, so it cannot be mistaken for one.
constexpr int Nothing = -1;

// Besides its number, the view records how often it was initialised and whether it was disposed,
// which tests read to see what the carousel did with it. SetData does not add to that count.
class NumberView : public engine::Component, public ICarouselItem<int> {
    ENGINE_TYPE(NumberView, engine::Component)

public:
    const int& Data() const override { return _number; }
    void SetData(int number) override { _number = number; }
    engine::RectTransform& Rect() const override { return *GetSceneObject().GetRectTransform(); }
    void Clear() override { _number = Nothing; }
    void Dispose() override { disposed = true; }

    void Init(int number) override {
        _number = number;
        ++inits;
        // The height depends on the number, so a recycled view changes size with its element. This
        // shows only in layouts that control the height.
        GetComponent<engine::LayoutElement>()->minHeight = number % 2 == 0 ? 80 : 120;
    }

    int inits = 0;
    bool disposed = false;

private:
    int _number = Nothing;
};

// The count only grows. If it still equals the number of views after scrolling, then the views
// were reused.
struct NumberFactory : ICarouselFactory<int> {
    ICarouselItem<int>& Create(engine::RectTransform& parent) override {
        ++created;
        return *engine::LoadAsset<engine::Template>("Number")
                    ->Instantiate(&parent)
                    .GetComponent<NumberView>();
    }

    int created = 0;
};

/// Views of 100 by 100 in a square scroller.
struct Rig {
    std::string scroller = "Vertical";
    // Spliced in front of another JSON field, so a text that is not empty must end with a comma.
    std::string fields;
    std::string layout = R"("ListLayout": {"vertical": true, "spacing": 10})";
    // With views of 100 and gaps of 10, rows start at 0, 110 and 220, so a side of 250 needs three
    // of them. The two extra rows make that five views.
    int side = 250;
    int extraRows = 2;
};

constexpr const char* Looped = R"("looped": true,)";
constexpr const char* Row = R"("ListLayout": {"spacing": 10})";
constexpr const char* Grid = R"("GridLayout": {"spacing": [10, 10],
    "constraint": "FixedColumnCount", "constraintCount": 3})";
/// Even numbers are 80 high, odd ones 120.
constexpr const char* UnevenColumn =
    R"("ListLayout": {"vertical": true, "spacing": 10, "controlHeight": true})";

class CarouselTest : public InterfaceTest {
protected:
    CarouselTest() {
        gui::RegisterTypes(Types());
        Types().Add<NumberView>();
        AddAsset("Number", R"({"rect": {}, "LayoutElement": {}, "NumberView": {}})");
    }

    /// Replaces the last one. The list holds 0, 1, 2 and so on.
    template <class Kind = Carousel<int>>
    Kind& Build(const Rig& rig, int count) {
        // The former carousel is still held at this point and goes only when the new one is stored
        // below, so it briefly outlives its canvas.
        if (engine::SceneObject* canvas = GetScene().Find("Canvas")) {
            canvas->DestroyNow();
        }
        // Doubled braces are literal ones for fmt. The side is used for both width and height.
        PlaceCanvas(fmt::format(R"({{"name": "View", "rect": {{"size": [{0}, {0}]}}, "Image": {{}},
            "Carousel{1}Scroller": {{ {2} "content": "Content"}},
            "children": [{{"id": "Content", "rect": {{}}, {3},
                           "ContentFitter": {{"fitWidth": true, "fitHeight": true}}}}]}})",
                                rig.side, rig.scroller, rig.fields, rig.layout));
        // Parentheses make a list of that many elements, where braces would make one element
        // holding the count.
        _data = std::make_shared<Numbers>(count);
        std::iota(_data->begin(), _data->end(), 0);
        _factory = std::make_shared<NumberFactory>();
        auto carousel =
            std::make_unique<Kind>(Scroller(), _factory, nullptr, std::nullopt, rig.extraRows);
        // Taken before the pointer moves into the fixture. The object itself stays where it is, so
        // the reference holds until the next Build or a reset.
        Kind& built = *carousel;
        _carousel = std::move(carousel);
        return built;
    }

    CarouselScroller& Scroller() { return Get<CarouselScroller>("View"); }
    // Spares are inactive and therefore left out here and in Shown.
    std::vector<NumberView*> Views() { return At("Canvas").GetComponentsInChildren<NumberView>(); }

    /// In sibling order.
    Numbers Shown() {
        Numbers numbers;
        for (const NumberView* view : Views()) {
            numbers.push_back(view->Data());
        }
        return numbers;
    }

    // Keyed by number and not by view, so an element can be followed even when a different view
    // takes it over.
    std::map<int, Vec2> ScreenPlaces() {
        std::map<int, Vec2> places;
        for (const NumberView* view : Views()) {
            places[view->Data()] = engine::ScreenCenter(view->Rect());
        }
        return places;
    }

    /// Drags in small steps, and checks that every element keeps up with the finger, give or take
    /// what the elastic edge holds back before a swap.
    void DragSmoothly(const Vec2& direction, int steps) {
        // The tolerance is half a step, 3 units, so a swap that misplaced the content by a row of
        // 110 would be caught at once.
        constexpr float Step = 6;
        Vec2 finger = Middle + direction * 30.0f;
        Press(Middle);
        Move(finger);
        for (int i = 0; i < steps; ++i) {
            const auto before = ScreenPlaces();
            Move(finger += direction * Step);
            for (const auto& [number, place] : ScreenPlaces()) {
                // Elements that have just come in have no earlier place to compare with.
                if (before.contains(number)) {
                    ASSERT_LT(glm::distance(place - before.at(number), direction * Step), Step / 2)
                        << number << " jumped in step " << i;
                }
            }
        }
        // The finger rests before it is lifted, so the content does not coast on after the helper
        // returns.
        RunFor(1);
        Release();
    }

    std::shared_ptr<Numbers> _data;
    std::shared_ptr<NumberFactory> _factory;
    std::unique_ptr<CarouselBase> _carousel;
};

TEST_F(CarouselTest, BuildsOnlyTheViewsThatItNeeds) {
    struct Case {
        const char* name;
        Rig rig;
        int count;
        std::optional<int> from;
        Numbers shown;
        int spares = 0;
    };
    // A side of 210 holds exactly two columns, 100 + 10 + 100, and two rows. One extra row makes
    // three rows of two, hence six views.
    const Rig flexible{
        .layout = R"("GridLayout": {"spacing": [10, 10]})", .side = 210, .extraRows = 1};
    // Starting at 7 of 10, a side of 500 needs five rows, so the carousel reaches back to 5. A
    // side of 250 is covered by 7, 8 and 9, so it starts there and keeps its two extra views as
    // spares. A looped list puts its two extras in front: 8 and 9 come before 0.
    for (const auto& [name, rig, count, from, shown, spares] : {
             Case{"empty", {}, 0, {}, {}},
             {"all fit", {.side = 500}, 3, {}, {0, 1, 2}},
             {"extra rows", {}, 100, {}, {0, 1, 2, 3, 4}},
             {"turns back", {.side = 500, .extraRows = 0}, 10, 7, {5, 6, 7, 8, 9}},
             {"turns back with extras", {}, 10, 8, {5, 6, 7, 8, 9}},
             {"spares", {}, 10, 7, {7, 8, 9}, 2},
             {"looped", {.fields = Looped}, 10, 0, {8, 9, 0, 1, 2}},
             {"flexible grid", flexible, 100, {}, {0, 1, 2, 3, 4, 5}},
         }) {
        SCOPED_TRACE(name);
        Build(rig, count).Init(_data, false, {}, from);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(_factory->created, std::ssize(shown) + spares);
    }
}

TEST_F(CarouselTest, SwapsStopAtTheEndsOfTheData) {
    auto& carousel = Build({}, 6);
    std::string events;
    carousel.swapUpdate.Add([&] { events += 'u'; });
    carousel.swapEnd.Add([&] { events += 'E'; });
    // Before Init there is no data, so a swap is refused and no first index exists.
    EXPECT_FALSE(carousel.SwapForward());
    EXPECT_FALSE(carousel.GetFirstIndex());
    carousel.Init(_data);

    EXPECT_FALSE(carousel.SwapBackward());
    // Five views over six elements leave room for one swap. It returns the distance gained, 100 +
    // 10, and the next one is refused.
    EXPECT_EQ(carousel.SwapForward(), Vec2(110));
    EXPECT_FALSE(carousel.SwapForward());
    EXPECT_EQ(events, "uuuE");
    EXPECT_EQ(carousel.GetFirstIndex(), 1);
}

TEST_F(CarouselTest, AGridsShortLastRowLeavesSparesForTheWayBack) {
    auto& carousel = Build({.layout = Grid, .side = 200, .extraRows = 0}, 7);
    carousel.Init(_data);
    // The second row, 3 to 5, moves up and the last row has only element 6, so two of the six
    // views are idle. The way back uses them again, and the factory's count stays at six.
    carousel.SwapForward();
    EXPECT_THAT(Shown(), ElementsAre(3, 4, 5, 6));
    carousel.SwapBackward();
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(_factory->created, 6);
}

TEST_F(CarouselTest, ASwapTakesFewerViewsThanARowIfThatIsAll) {
    auto& carousel = Build({.layout = Grid}, 2);
    carousel.Init(_data);
    // The list grows behind the carousel's back, while only two views exist. The swap fills those
    // two with 2 and 3, although a full row would be three.
    _data->insert(_data->end(), {2, 3, 4});
    carousel.SwapForward();
    EXPECT_THAT(Shown(), ElementsAre(2, 3));
    carousel.SwapBackward();
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
}

TEST_F(CarouselTest, ADragRecyclesViewsWithoutAJumpEitherWay) {
    struct Case {
        const char* name;
        Rig rig;
        Vec2 onward;
        bool reversed = false;
    };
    for (const auto& [name, rig, onward, reversed] : {
             Case{"column", {}, {0, 1}},
             {"uneven column", {.layout = UnevenColumn}, {0, 1}},
             {"row", {.scroller = "Horizontal", .layout = Row}, {-1, 0}},
             {"looped row", {.scroller = "Horizontal", .fields = Looped, .layout = Row}, {1, 0}},
             {"grid", {.layout = Grid}, {0, 1}},
             {"reversed", {.scroller = "Chat"}, {0, -1}, true},
         }) {
        SCOPED_TRACE(name);
        auto& carousel = Build(rig, 100);
        carousel.Init(_data, reversed);
        RunFrames(2);
        const Numbers atFirst = Shown();
        // 200 steps of 6 carry the content 1200, about eleven rows, so none of the first elements
        // is left. The way back is 15 steps shorter and stops before the end, yet far enough to
        // bring back the middle one of the first elements.
        DragSmoothly(onward, 200);
        EXPECT_THAT(Shown(), testing::Each(testing::Not(testing::AnyOfArray(atFirst))));
        DragSmoothly(-onward, 185);
        EXPECT_THAT(Shown(), testing::IsSupersetOf({atFirst[atFirst.size() / 2]}));
        EXPECT_EQ(_factory->created, std::ssize(atFirst));
    }
}

TEST_F(CarouselTest, AHundredThousandElementsNeedNoMoreViewsThanAHundred) {
    for (const int count : {100, 100'000}) {
        auto& carousel = Build({}, count);
        carousel.Init(_data);
        // Ten flicks bring the list past element 50 in either case, and the five views made at the
        // start must do. Build supplies a new factory for each length, so the count begins at
        // zero.
        for (int flick = 0; flick < 10; ++flick) {
            Swipe(Middle, Middle + Vec2(0, 600));
            RunFor(0.5f);
        }
        EXPECT_GT(carousel.GetFirstIndex(), 50);
        EXPECT_EQ(_factory->created, 5);
    }
}

TEST_F(CarouselTest, ScrollsAnElementToTheLeadingEdge) {
    struct Case {
        const char* name;
        Rig rig;
        int element;
        Vec2 fromMiddle;
    };
    const Rig loopedRow{.scroller = "Horizontal", .fields = Looped, .layout = Row};
    // A view of 100 flush with the edge of a side of 250 has its centre (250 - 100) / 2 = 75 from
    // the middle. Element 99 has nothing after it, so clamped content cannot bring it to the top
    // and it rests at the bottom, at -75.
    for (const auto& [name, rig, element, fromMiddle] : {
             Case{"live", {}, 4, {0, 75}},
             {"far away", {}, 60, {0, 75}},
             {"row", {.scroller = "Horizontal", .layout = Row}, 60, {-75, 0}},
             {"looped column", {.fields = Looped}, 60, {0, 75}},
             {"looped row", loopedRow, 60, {-75, 0}},
             {"chat", {.scroller = "Chat"}, 3, {0, 75}},
             {"clamped at the end", {.fields = R"("movement": "Clamped",)"}, 99, {0, -75}},
         }) {
        SCOPED_TRACE(name);
        auto& carousel = Build(rig, 100);
        carousel.Init(_data);
        int calls = 0;
        // Index 100 is one past the end: the result is null and the callback is never called, as
        // the total of one call shows.
        EXPECT_EQ(carousel.ScrollTo(100, [&] { ++calls; }), nullptr);
        const engine::Ref rect = carousel.ScrollTo(element, [&] { ++calls; });
        RunFor(0.5f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(rect->GetComponent<NumberView>()->Data(), element);
        EXPECT_LT(glm::distance(engine::ScreenCenter(*rect), Middle + fromMiddle), 0.1f);
    }
}

// Three views of 100 are 300 high and cannot fill a side of 320, even when looped. A scroll that
// went on swapping until the view was covered would never finish, so it has to give up and still
// call back.
TEST_F(CarouselTest, ScrollingEndsEvenIfNoSwapCanCoverTheView) {
    auto& carousel = Build({.fields = Looped,
                            .layout = R"("ListLayout": {"vertical": true, "padding": 20})",
                            .side = 320},
                           3);
    bool arrived = false;
    carousel.Init(_data, false, [&] { arrived = true; }, 1);
    RunFrames();
    EXPECT_TRUE(arrived);
}

TEST_F(CarouselTest, UpdatesTheViewsOfChangedElements) {
    auto& carousel = Build({}, 10);
    carousel.Init(_data);
    carousel.ReplaceData((*_data)[1], 21);
    // Element 8 has no view, so only the list changes. The same goes for the update of 9, which
    // must pass without harm.
    carousel.ReplaceData(8, 28);
    carousel.UpdateItem(2);
    carousel.UpdateItem(9);
    carousel.UpdateCurrentItems();
    EXPECT_THAT(*_data, ElementsAre(0, 21, 2, 3, 4, 5, 6, 7, 28, 9));
    EXPECT_THAT(Shown(), ElementsAre(0, 21, 2, 3, 4));
    // View 0 was initialised by Init and by UpdateCurrentItems; view 2 had its own update in
    // between, which makes three.
    EXPECT_EQ(Views()[0]->inits, 2);
    EXPECT_EQ(Views()[2]->inits, 3);
}

TEST_F(CarouselTest, ClearingDisposesLiveViewsAndSpares) {
    auto& carousel = Build({}, 10);
    carousel.Init(_data, false, {}, 7);
    // Starting at 7 leaves three live views and two spares, and the spares are found only if
    // inactive objects are included. The pointers are read before the next frame, after which the
    // views are gone.
    const auto views = At("Canvas").GetComponentsInChildren<NumberView>(engine::Include::Inactive);
    carousel.Clear();
    EXPECT_EQ(Scroller().Content->ChildCount(), 0);
    EXPECT_THAT(views, testing::Each(testing::Field(&NumberView::disposed, true)));
    RunFrames();
    EXPECT_THAT(GetScene().FindComponents<NumberView>(engine::Include::Inactive), ElementsAre());

    carousel.Init(nullptr);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(CarouselTest, TheScrollerOutlivesItsCarousel) {
    Build({}, 100).Init(_data);
    // The views stay in the scene, but nobody recycles them any more. The swipe must not reach the
    // destroyed carousel, so the numbers remain as they were.
    _carousel.reset();
    Swipe(Middle, Middle + Vec2(0, 600));
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4));
}

using ChatCarouselTest = CarouselTest;

TEST_F(ChatCarouselTest, ANewMessageJoinsTheNewestUnlessOlderOnesAreBeingRead) {
    struct Case {
        int count, extraRows, skipped;
        /// From the top down.
        Numbers shown;
    };
    // The newest message stands last, at the bottom. With four extras, seven views showed 6 to 0,
    // and the oldest makes way for 50. After skipping, the reader is among older messages: 5, 4, 3
    // stay in place, although 50 still enters at the front of the list.
    for (const auto& [count, extraRows, skipped, shown] : {
             Case{0, 2, 0, {50}},
             {2, 2, 0, {1, 0, 50}},
             {20, 0, 0, {2, 1, 0, 50}},
             {20, 2, 0, {4, 3, 2, 1, 0, 50}},
             {20, 4, 0, {5, 4, 3, 2, 1, 0, 50}},
             {20, 0, 3, {5, 4, 3}},
             {20, 4, 1, {7, 6, 5, 4, 3, 2, 1}},
         }) {
        SCOPED_TRACE(fmt::format("{} messages, {} extra, {} skipped", count, extraRows, skipped));
        auto& chat = Build<ChatCarousel<int>>({.scroller = "Chat", .extraRows = extraRows}, count);
        chat.Init(_data, true);
        for (int i = 0; i < skipped; ++i) {
            chat.SkipItem();
        }
        chat.InsertNewMessage(50);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(chat.GetFirstVisibleElement(), shown.back());
        EXPECT_EQ(_data->front(), 50);
    }
}

TEST_F(ChatCarouselTest, MessagesOfDifferingHeightsDoNotJump) {
    auto& chat = Build<ChatCarousel<int>>({.scroller = "Chat", .layout = UnevenColumn}, 100);
    chat.Init(_data, true);
    RunFrames(2);
    // The chat runs the other way, so a downward drag leads to older messages. The finger check
    // covers views of 80 and 120 alike.
    DragSmoothly({0, -1}, 200);
    EXPECT_GT(chat.GetFirstIndex(), 5);
    DragSmoothly({0, 1}, 185);
    EXPECT_LE(chat.GetFirstIndex(), 1);
}

TEST_F(ChatCarouselTest, UpdatesOnlyMessagesOfItsPresentHistory) {
    auto& chat = Build<ChatCarousel<int>>({.scroller = "Chat"}, 3);
    chat.Init(_data, true);
    // The new history alone changes nothing on screen. Messages are matched by value: 0 is not in
    // the list {1, 7}, so its update is ignored, while 1 becomes 31 in both list and view. Only
    // the insertion shows the new list, then 50, 31, 7, read from the bottom up.
    chat.UpdateDataHistory(std::make_shared<Numbers>(Numbers{1, 7}));
    chat.UpdateData(0, 30);
    chat.UpdateData(1, 31);
    EXPECT_THAT(Shown(), ElementsAre(2, 31, 0));
    chat.InsertNewMessage(50);
    EXPECT_THAT(Shown(), ElementsAre(7, 31, 50));
}

} // namespace
