/*
 * Feeds finger, wheel and key events to InputFeed and checks what Input reports in the frames that
 * follow. A test feeds its events first, then runs a frame, then reads Input, because a report
 * holds for one frame. Phases of a touch and repeated presses of a key that would hide each other
 * within one frame are spread over the next frames, while moves and wheel turns are summed.
 */
#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    using Seen = std::vector<std::pair<int, TouchPhase>>;

    /// The fingers and phases of the next frame.
    Seen NextTouches() {
        RunFrames();
        Seen seen;
        for (const Touch& touch : Input::Touches()) {
            seen.emplace_back(touch.finger, touch.phase);
        }
        return seen;
    }
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndSumsAFramesMoves) {
    // A finger that is not down has nothing to move, so this event leaves neither a touch nor a
    // delta.
    InputFeed::FingerMove(7, {1, 1});
    InputFeed::FingerDown(7, {10, 20});
    EXPECT_EQ(NextTouches(), (Seen{{7, Began}}));

    InputFeed::FingerMove(7, {12, 20});
    InputFeed::FingerMove(7, {15, 24});
    ASSERT_EQ(NextTouches(), (Seen{{7, Moved}}));
    EXPECT_EQ(Input::Touches()[0].position, Vec2(15, 24));
    // Both moves together: (15, 24) less the (10, 20) of the frame before.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 4));

    ASSERT_EQ(NextTouches(), (Seen{{7, Stationary}}));
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0));

    InputFeed::FingerUp(7, {15, 24});
    EXPECT_EQ(NextTouches(), (Seen{{7, Ended}}));
    EXPECT_EQ(NextTouches(), Seen());
}

TEST_F(InputTest, TapsWithinOneFrameLoseNoPhaseAndNoPosition) {
    for (const int finger : {0, 1}) {
        InputFeed::FingerDown(finger, {10, 10});
        InputFeed::FingerMove(finger, {20, 10});
        InputFeed::FingerUp(finger, {30, 10});
    }
    // Though fed at once, the two taps take four frames: finger 0 begins and ends, then finger 1
    // does.
    for (const int finger : {0, 1}) {
        ASSERT_EQ(NextTouches(), (Seen{{finger, Began}}));
        EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 10));
        ASSERT_EQ(NextTouches(), (Seen{{finger, Ended}}));
        EXPECT_EQ(Input::Touches()[0].position, Vec2(30, 10));
    }
    EXPECT_EQ(NextTouches(), Seen());
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerNeverShows) {
    Input::SetMultiTouchEnabled(false);
    InputFeed::FingerDown(0, {1, 1});
    InputFeed::FingerDown(1, {2, 2});
    EXPECT_EQ(NextTouches(), (Seen{{0, Began}}));

    InputFeed::FingerUp(0, {1, 1});
    EXPECT_EQ(NextTouches(), (Seen{{0, Ended}}));
    // Finger 1 went down while another touch was there, so it stays ignored even after finger 0
    // has lifted.
    InputFeed::FingerMove(1, {3, 3});
    InputFeed::FingerUp(1, {3, 3});
    EXPECT_EQ(NextTouches(), Seen());
}

TEST_F(InputTest, CancellingEndsEveryTouchAfterItsBeginning) {
    Press({1, 1});
    InputFeed::FingerDown(1, {2, 2});
    InputFeed::CancelTouches();
    InputFeed::FingerUp(0, {1, 1});

    // Finger 1 still has to show its Began, so both cancellations wait one frame. The late
    // FingerUp adds no Ended to the cancelled finger 0.
    EXPECT_EQ(NextTouches(), (Seen{{0, Stationary}, {1, Began}}));
    EXPECT_EQ(NextTouches(), (Seen{{0, Cancelled}, {1, Cancelled}}));
    EXPECT_EQ(NextTouches(), Seen());
}

TEST_F(InputTest, EachKeyPressAndWheelTurnLastsOneFrame) {
    InputFeed::TurnWheel({{5, 5}, {0, 1}});
    InputFeed::TurnWheel({{6, 5}, {0, 2}});
    InputFeed::KeyDown(Key::Escape);
    InputFeed::KeyDown(Key::Escape);

    std::vector<bool> escapes;
    std::vector<float> turns;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_FALSE(Input::WentDown(Key::Space));
        escapes.push_back(Input::WentDown(Key::Escape));
        turns.push_back(Input::Wheel().value_or(WheelTurn{}).delta.y);
    }
    // Two presses of one key take two frames; two wheel turns join in the first, 1 + 2 = 3.
    EXPECT_THAT(escapes, ElementsAre(true, true, false));
    EXPECT_THAT(turns, ElementsAre(3, 0, 0));
}

} // namespace
} // namespace engine
