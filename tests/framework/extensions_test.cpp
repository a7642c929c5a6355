/*
 * Checks the helper functions for random picks, weighted choice, walks over collections, rectangle
 * overlap and throttled clicks. Random helpers are drawn from many times, and the set or the count
 * of the results is compared with what they may give. Helpers that log are checked through the
 * messages the fixture has collected as well as through their results and exceptions. The last two
 * tests place objects in the fixture's scene, and the click test also moves its clock.
 */
#include <set>

#include <gmock/gmock.h>

#include "framework/extensions/list_extension.h"
#include "framework/extensions/rect_transform_extension.h"
#include "framework/extensions/stream_extensions.h"
#include "framework/extensions/value_extensions.h"
#include "framework/extensions/weight_extension.h"
#include "support/engine_test.h"

namespace Tarnwick::Common::Extensions {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

enum class Suit { Hearts, Clubs, Spades };
ENGINE_ENUM(Suit, Hearts, Clubs, Spades)

struct Prize : IWeighted {
    Prize(char label, int share) : name(label), weight(share) {}
    int Weight() const override { return weight; }

    char name;
    int weight;
};

/// Everything that `draw` gives in many tries.
auto Outcomes(auto draw) {
    std::set<decltype(draw())> seen;
    // Enough draws to make a missed outcome practically impossible: with six equally likely
    // results, a given one stays away with a chance of (5/6)^200, about 1.5e-16. The set also
    // sorts, so expected values are listed in ascending order.
    for (int i = 0; i < 200; ++i) {
        seen.insert(draw());
    }
    return seen;
}

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, RandomPicksReachAllThatTheyMayAndNoMore) {
    // The upper bound is itself a possible result, hence three values for 2.
    EXPECT_THAT(Outcomes([] { return IntExtension::RandomInRange(2); }), ElementsAre(0, 1, 2));
    // A chance above 1 is accepted and acts as certainty.
    EXPECT_THAT(Outcomes([] { return BoolExtension::RandomBool(1.7f); }), ElementsAre(true));
    EXPECT_THAT(Outcomes([] { return EnumExtension::RandomFromWithExclude(Suit::Clubs); }),
                ElementsAre(Suit::Hearts, Suit::Spades));
    EXPECT_THAT(Outcomes([] { return IListExtension::RandomElement(std::vector{1, 2}); }),
                ElementsAre(1, 2));
    const std::vector<std::vector<int>> grid{{1, 2, 3}, {4, 5, 6}};
    EXPECT_THAT(Outcomes([&] { return TwoDimensionalArrayExtension::GetRandomElement(grid); }),
                SizeIs(6));
    const auto shuffled = [] {
        std::vector list{1, 2, 3};
        IListExtension::Shuffle(list);
        return list;
    };
    // Three items have 3! = 6 orders, and all of them must turn up.
    EXPECT_THAT(Outcomes(shuffled), SizeIs(6));
}

TEST_F(ExtensionsTest, DrawingEmptiesAListAndThenWarns) {
    std::vector list{1, 2, 3};
    std::list linked{4, 5, 6};
    std::multiset<int> drawn;
    // One round more than the lists have items. The fourth draw from each finds it empty, returns
    // 0 and logs a warning, which accounts for the two zeros and the two warnings.
    for (int i = 0; i < 4; ++i) {
        drawn.insert(IListExtension::GetRandomAndRemove(list));
        drawn.insert(ILinkedListExtension::GetRandomAndRemove(linked));
    }
    EXPECT_THAT(drawn, ElementsAre(0, 0, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(Logged(engine::LogType::Warning), SizeIs(2));

    EXPECT_THROW(IListExtension::RandomElement(list), std::out_of_range);
    // EXPECT_THROW would also accept a type derived from std::out_of_range. The error is therefore
    // caught by hand and cast, to tell an empty source from a key that was not found.
    try {
        IEnumerableExtension::GetRandomElement(list);
        ADD_FAILURE() << "an element of nothing";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(dynamic_cast<const Quellum::Extensions::KeyNotFoundError*>(&error), nullptr);
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Couldn't get random element. Source IEnumerable is empty."));
}

TEST_F(ExtensionsTest, ASequenceThatEndsEarlyOnItsSecondWalkHasNoKeyToDraw) {
    // Three elements to count, and none when the drawn one is looked for.
    struct Dwindling {
        const int* begin() const { return items.data(); }
        // Only the first call gives the real end; from the second on, the range is empty. The
        // counter is mutable because end() has to be const to be called on a const sequence.
        const int* end() const { return items.data() + (walks++ == 0 ? items.size() : 0); }

        std::vector<int> items{1, 2, 3};
        mutable int walks = 0;
    };
    EXPECT_THROW(IEnumerableExtension::GetRandomElement(Dwindling()),
                 Quellum::Extensions::KeyNotFoundError);
    EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't get random element. Reason = unknown."));
}

TEST_F(ExtensionsTest, AWeightedChoiceFollowsTheShares) {
    // The weights add up to 4, so 'b' should win 3/4 of 4000 draws, or 3000. The standard
    // deviation is about 27, which puts the tolerance of 120 beyond four of them. Since 'b' and
    // 'd' together make up all 4000, a weight of 0 never wins, and a list with nothing but zeros
    // is refused.
    const std::vector<Prize> prizes{{'a', 0}, {'b', 3}, {'c', 0}, {'d', 1}};
    std::map<char, int> wins;
    for (int i = 0; i < 4000; ++i) {
        ++wins[WeightExtension::GetRandomWeight(prizes).name];
    }
    EXPECT_NEAR(wins['b'], 3000, 120);
    EXPECT_EQ(wins['b'] + wins['d'], 4000);
    EXPECT_THROW(WeightExtension::GetRandomWeight(std::vector<Prize>{{'a', 0}}),
                 std::invalid_argument);
}

TEST_F(ExtensionsTest, WalksVisitAppendedItemsAndEachPairOnce) {
    engine::Collection<std::string> letters;
    letters.Add("a");
    // The walk must reach items that its own callback appends: "a" adds "b", "b" adds "c", and "c"
    // adds nothing, which ends it. An implementation that holds iterators or a fixed count across
    // the callback would break here.
    ReactiveCollectionExtensions::ForEach(letters, [&](const std::string& letter) {
        if (letter != "c") {
            letters.Add(letter == "a" ? "b" : "c");
        }
    });
    std::vector<std::string> pairs;
    ReactiveCollectionExtensions::ForEachPair(
        letters, [&](const auto& first, const auto& second) { pairs.push_back(first + second); });
    EXPECT_THAT(pairs, ElementsAre("ab", "ac", "bc"));
}

TEST_F(ExtensionsTest, RectanglesThatOnlyTouchDoNotOverlap) {
    engine::RectTransform& still = *GetScene().CreateRectObject("Still").GetRectTransform();
    engine::RectTransform& moved = *GetScene().CreateRectObject("Moved").GetRectTransform();
    struct Case {
        float x;
        bool overlaps, centerOverlaps;
    };
    for (const auto [x, overlaps, centerOverlaps] :
         {Case{49, true, true}, {99, true, false}, {100, false, false}}) {
        moved.SetAnchoredPosition({x, 0});
        EXPECT_EQ(RectTransformExtension::CheckOverlap(moved, still), overlaps) << x;
        EXPECT_EQ(RectTransformExtension::CheckCenterOverlap(moved, still), centerOverlaps) << x;
    }
}

TEST_F(ExtensionsTest, ThrottledClicksDropThoseOfTheNextHalfSecond) {
    struct Counter : Scenario<engine::Unit> {
        void Run(const engine::Unit&) override { ++runs; }
        int runs = 0;
    };
    const auto counter = std::make_shared<Counter>();
    auto& button = GetScene().CreateRectObject("Button").AddComponent<engine::Button>();
    IObservableExtensions::SubscribeScenario(
        IObservableExtensions::OnThrottledClickAsObservable(button), counter);
    // The clicks come at 0, 0.3 and 0.6 seconds. The second falls within the half second and is
    // dropped. The third passes although it follows the dropped one by only 0.3 seconds, so a
    // dropped click does not prolong the pause.
    for (const int runs : {1, 1, 2}) {
        button.OnPointerClick({});
        EXPECT_EQ(counter->runs, runs);
        RunFor(0.3f);
    }
}

} // namespace
} // namespace Tarnwick::Common::Extensions
