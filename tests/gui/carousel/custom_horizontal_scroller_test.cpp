/*
 * Drives a horizontal scroller with simulated presses, drags and frames, and checks what it
 * reports and where its value comes to rest. The fixture places one scroller on a canvas and
 * collects its click points and swipe directions in two vectors, which the tests compare with what
 * they expect. Other tests set NormalizedValue or the magnet directly and run frames so that the
 * motion can advance.
 */
#include "gui/carousel/custom_horizontal_scroller.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/services/screen.h"
#include "gui/register_types.h"
#include "support/interface_test.h"

namespace {

using engine::Vec2;
using Pennick::Gui::CustomHorizontalScroller;
using testing::ElementsAre;

constexpr Vec2 Middle{540, 960};

class CustomHorizontalScrollerTest : public InterfaceTest {
protected:
    CustomHorizontalScrollerTest() {
        gui::RegisterTypes(Types());
        PlaceCanvas(R"({"name": "Cards", "rect": {"stretch": [0, 0, 0, 0]}, "Image": {},
            "CustomHorizontalScroller": {"clickThreshold": 100, "clickTime": 0.2, "inertia": 0.5,
                "highVelocityThreshold": 0.2, "dragForce": 2, "magnetPosition": 0.1}})");
        _scroller = Get<CustomHorizontalScroller>("Cards");
        _scroller->Click.Add([this](engine::Vec3 point) { _clicks.emplace_back(point); });
        _scroller->ScrollToNext.Add([this](float direction) { _swipes.push_back(direction); });
    }

    engine::Ref<CustomHorizontalScroller> _scroller;
    std::vector<Vec2> _clicks;
    std::vector<float> _swipes;
};

// Only the first tap counts: the second press is held for 0.3 s against a clickTime of 0.2, and
// the last one strays 15 units where 10 are allowed.
TEST_F(CustomHorizontalScrollerTest, OnlyAShortStillPressIsAClick) {
    Tap(Middle);
    Press(Middle);
    RunFor(0.3f);
    Release();
    Swipe(Middle, Middle + Vec2(15, 0), 2);
    EXPECT_THAT(_clicks, ElementsAre(Middle));
    EXPECT_THAT(_swipes, ElementsAre());
}

TEST_F(CustomHorizontalScrollerTest, ATapMayStrayAsLargeAShareOfEveryScreen) {
    // The threshold of 100 is a stray of 10 pixels on the reference screen, 1080 wide.
    // A tablet's interface fits its height.
    for (const auto [width, height] : {std::pair{540, 960}, {1440, 2560}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        engine::Screen::SetMetrics({.width = width, .height = height});
        RunFrames();
        // For 768 x 1024 this is min(0.711, 0.533) = 0.533. Before scaling, a stray of (6, 6) is
        // about 8.5 long and stays under 10, while (0, 12) exceeds it. The click reports the point
        // of release.
        const float scale = std::min(width / 1080.0f, height / 1920.0f);
        const Vec2 middle = engine::Screen::Size() / 2.0f;
        _clicks.clear();
        Swipe(middle, middle + Vec2(6, 6) * scale, 2);
        Swipe(middle, middle + Vec2(0, 12) * scale, 2);
        EXPECT_THAT(_clicks, ElementsAre(middle + Vec2(6, 6) * scale));
    }
}

TEST_F(CustomHorizontalScrollerTest, ADragCountsByItsDirectionAndTheScreensDensity) {
    struct Case {
        Vec2 move;
        float density, velocity;
    };
    constexpr float Unit = 1920.0f / 1080;
    // The speed comes from the whole length of the move, its sign from x alone: (32, -24) is 40
    // long, and 40 / 160 gives a quarter of Unit, negative for a move to the right. A move without
    // any x gives 0, and a density of 0 counts as 160.
    for (const auto& [move, density, velocity] : {Case{{-80, 0}, 320, Unit / 4},
                                                  {{-40, 0}, 160, Unit / 4},
                                                  {{-40, 0}, 0, Unit / 4},
                                                  {{32, -24}, 160, -Unit / 4},
                                                  {{-24, -32}, 160, Unit / 4},
                                                  {{0, -40}, 160, 0}}) {
        SCOPED_TRACE(testing::Message() << move.x << ", " << move.y << " at " << density);
        engine::Screen::SetMetrics({.density = density});
        Press(Middle);
        _scroller->NormalizedValue = 0.5f;
        Move(Middle + move);
        EXPECT_NEAR(_scroller->Velocity(), velocity, 1e-5);
        EXPECT_NEAR(_scroller->NormalizedValue, 0.5f + velocity * FrameSeconds, 1e-5);
        Release();
    }
}

TEST_F(CustomHorizontalScrollerTest, ASlowSwipeSnapsToTheMagnetTheShortWayRound) {
    Swipe(Middle, Middle + Vec2(60, 0));
    Swipe(Middle, Middle - Vec2(60, 0));
    EXPECT_THAT(_swipes, ElementsAre(-1, 1));

    // From 0.9 the magnet at 0.1 is 0.2 away through the wrap and 0.8 away going back, so the
    // offset must be positive and the value must stay out of the middle range.
    _scroller->NormalizedValue = 0.9f;
    EXPECT_FLOAT_EQ(_scroller->CalculateMagneticOffset(), 0.1f);
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        const float value = _scroller->NormalizedValue;
        ASSERT_TRUE((value >= 0.9f && value < 1) || (value >= 0 && value < 0.2f)) << value;
    }
    EXPECT_NEAR(_scroller->NormalizedValue, 0.1f, 0.005f);
}

TEST_F(CustomHorizontalScrollerTest, AFlickCoastsFreeOfTheMagnetUntilItHasSlowedDown) {
    Swipe(Middle, Middle - Vec2(500, 0), 4);
    EXPECT_THAT(_swipes, ElementsAre());
    _scroller->SetMagnetPosition(0.7f);
    const float velocity = _scroller->Velocity();
    RunFor(0.5f);
    EXPECT_TRUE(_scroller->HighVelocity());
    // A dragForce of 2 over 0.5 s leaves exp(-2 * 0.5) of the speed; a pull from the magnet would
    // spoil this figure.
    EXPECT_NEAR(_scroller->Velocity(), velocity * std::exp(-1.0f), 0.01f);
    RunFor(15);
    EXPECT_NEAR(_scroller->NormalizedValue, 0.7f, 0.005f);
}

TEST_F(CustomHorizontalScrollerTest, TheMagnetGathersNoSpeedDuringAPause) {
    _scroller->SetMagnetPosition(0.3f);
    engine::Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(_scroller->Velocity(), 0);
}

TEST_F(CustomHorizontalScrollerTest, ATinyNegativeValueDoesNotWrapToOne) {
    // Adding 1 to -1e-9 rounds to exactly 1 in a float, which lies outside a range that runs from
    // 0 up to but excluding 1.
    _scroller->NormalizedValue = -1e-9f;
    RunFrames();
    EXPECT_EQ(_scroller->NormalizedValue, 0);
}

} // namespace
