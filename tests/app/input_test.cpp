/*
 * Drives the touch controls with simulated fingers and checks the stick's value, its start and end
 * events, its graphics and the swipes. Each test boots the game with its own members for the input
 * manager, launches a round and then presses, moves and releases in screen pixels. The stick's
 * value is the drag divided by the radius and never longer than 1. Starts, ends and swipes are
 * collected in one list, so their order can be checked too.
 */
#include <algorithm>
#include <utility>

#include <gmock/gmock.h>

#include "app/managers/m_game.h"
#include "app/managers/m_input.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "screens/special_button.h"
#include "screens/top_panel.h"
#include "support/game/game_test.h"

namespace Pennick::Brindle::AppManagers {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

class JoystickTest : public GameTest {
protected:
    /// Plays a round with a radius of 150 and these further members of MInput, on a portrait screen
    /// of 9 by 16 that is that many pixels wide. The runner crawls, so that it meets nothing
    /// however long a test steers.
    void PlayWith(const std::string& members, int width = 1080, int height = 1920) {
        SetCoreConfig(R"("speed": 0.001, "showRestartOnGameScreen": true)");
        // The members are pasted into the scene's JSON, so they have to be written as they would
        // stand there.
        OverrideScene(R"("MInput": {"MInput": {"maxMagnitude": 150, )" + members + "}}");
        Boot();
        // The screen is set once the game is up and before the round starts, so the controls have
        // to follow a size that changes after the boot.
        engine::Screen::SetMetrics({.width = width, .height = height});
        Play();
        MInput& input = Get<MInput>();
        input.OnJoystickStart.Subscribe([this] { heard.push_back("start"); });
        input.OnJoystickEnd.Subscribe([this] { heard.push_back("end"); });
    }

    Vec3 Stick() { return Get<MInput>().OnJoystickHold.Value(); }
    /// A graphic of the stick: "Base" or "Knob".
    const engine::RectTransform& Rect(const std::string& graphic) {
        return *At("Joystick/Graphics/" + graphic).GetRectTransform();
    }
    float Alpha() { return At("Joystick").GetComponentInChildren<engine::CanvasGroup>()->Alpha(); }

    // A point in screen pixels at which the interface, not the road, receives the touch.
    Vec2 RestartButton() {
        return engine::ScreenCenter(
            *Opened<TopPanel>()->RestartButton().GetSceneObject().GetRectTransform());
    }

    std::vector<std::string> heard;
};

// With a radius of 150, the drag (-75, 30) gives (-0.5, 0.2). At 300 the stick is full, and a
// floating base is pulled along to 150, the radius behind the finger. Back at 75 the finger is
// then 75 to the left of that base, which gives -0.5, while a static base still gives 0.5.
TEST_F(JoystickTest, AFloatingBaseFollowsTheFingerAndAStaticOneStays) {
    for (const bool isStatic : {true, false}) {
        SCOPED_TRACE(isStatic);
        PlayWith(isStatic ? R"("isStatic": true)" : R"("isStatic": false)");
        Press(OpenRoad);
        Move(OpenRoad + Vec2(-75, 30));
        EXPECT_EQ(Stick(), Vec3(-0.5f, 0.2f, 0));
        Move(OpenRoad + Vec2(300, 0));
        EXPECT_EQ(Stick(), Vec3(1, 0, 0));
        Move(OpenRoad + Vec2(75, 0));
        EXPECT_EQ(Stick(), Vec3(isStatic ? 0.5f : -0.5f, 0, 0));
    }
}

TEST_F(JoystickTest, TheSameShareOfTheScreenSteersAlikeOnEveryScreen) {
    struct Drag {
        Vec2 to;
        Vec3 staticStick, floatingStick;
    };
    // Drags of the first test, in pixels of a screen 1080 wide, made as large a share of others.
    constexpr Drag Drags[] = {{{-75, 30}, {-0.5f, 0.2f, 0}, {-0.5f, 0.2f, 0}},
                              {{300, 0}, {1, 0, 0}, {1, 0, 0}},
                              {{75, 0}, {0.5f, 0, 0}, {-0.5f, 0, 0}}};
    // Phones from small to sharp, a long one and a tablet, on which the interface fits the height.
    constexpr std::pair<int, int> Screens[] = {
        {540, 960}, {1080, 1920}, {1440, 2560}, {720, 1680}, {768, 1024}};
    for (const bool isStatic : {true, false}) {
        for (const auto [width, height] : Screens) {
            SCOPED_TRACE(testing::Message()
                         << (isStatic ? "static, " : "floating, ") << width << "x" << height);
            PlayWith(isStatic ? R"("isStatic": true)" : R"("isStatic": false)", width, height);
            // As the interface is scaled, so that the ring drawn on it is the stick's own.
            const float scale = std::min(width / 1080.0f, height / 1920.0f);
            // Half the width of the base graphic, brought from interface units to pixels.
            const float ringRadius = Rect("Base").Size().x / 2 * scale;
            Press(OpenRoad * scale);
            // One touch makes the three drags in turn, as the last result of a floating stick
            // depends on where the second has pulled the base.
            for (const Drag& drag : Drags) {
                Move((OpenRoad + drag.to) * scale);
                const Vec3 stick = isStatic ? drag.staticStick : drag.floatingStick;
                EXPECT_NEAR(Stick().x, stick.x, 0.05f) << drag.to.x << ", " << drag.to.y;
                EXPECT_NEAR(Stick().y, stick.y, 0.05f) << drag.to.x << ", " << drag.to.y;
                // The knob must not leave the ring, even when the finger is twice the radius away.
                EXPECT_LE(glm::distance(engine::ScreenCenter(Rect("Knob")),
                                        engine::ScreenCenter(Rect("Base"))),
                          ringRadius);
            }
            Release();
        }
    }
}

// Only the first option reacts to the touch; the other two keep their opacity throughout.
TEST_F(JoystickTest, ShowsByItsDisplayOption) {
    struct Case {
        std::string display;
        float idle, touched;
    };
    for (const Case& c : {Case{"ShowOnInput", 0, 1}, {"Always", 1, 1}, {"Hide", 0, 0}}) {
        SCOPED_TRACE(c.display);
        PlayWith(R"("display": ")" + c.display + '"');
        EXPECT_EQ(Alpha(), c.idle);
        Press(OpenRoad);
        EXPECT_EQ(Alpha(), c.touched);
        Release();
        EXPECT_EQ(Alpha(), c.idle);
    }
}

// An end that went missing would leave the runner steering by a finger that is gone. It has to
// come when the finger is lifted over a button, and also when the round is left with the finger
// still down.
TEST_F(JoystickTest, ATouchThatHasBeenSteeringAlwaysEnds) {
    PlayWith(R"("updateType": "Update")");
    Press(OpenRoad);
    Move(RestartButton());
    Release();
    EXPECT_THAT(heard, ElementsAre("start", "end"));

    Press(OpenRoad);
    Get<MGame>().OpenLobby(/*restart=*/true, /*victory=*/false);
    EXPECT_THAT(heard, ElementsAre("start", "end", "start", "end"));
}

TEST_F(JoystickTest, PollingInPhysicsStepsLosesNoEnd) {
    PlayWith(R"("updateType": "Fixed")");
    // One frame in six has no physics step, and one of these ends falls into it.
    for (int i = 0; i < 6; ++i) {
        // Each pass is checked by itself, so that an end lost in one cannot be made up for by the
        // next.
        heard.clear();
        Press(OpenRoad);
        RunFrames(3);
        Release();
        RunFrames(2);
        EXPECT_THAT(heard, ElementsAre("start", "end"));
    }
}

TEST_F(JoystickTest, AFingerThatSlidesOffAButtonSteersFromWhereItIsFirstHeard) {
    PlayWith(R"("isStatic": true)");
    // Leaves an earlier touch behind at another place. Were its position kept, the stick would not
    // be at zero further down.
    Tap(OpenRoad - Vec2(400, 0));
    heard.clear();

    // The button takes this press, so the stick hears nothing until the finger has left it.
    Press(RestartButton());
    EXPECT_THAT(heard, IsEmpty());
    Move(OpenRoad);
    EXPECT_THAT(heard, ElementsAre("start"));
    // The origin is the point where the finger is first heard, not the button on which it went
    // down.
    EXPECT_EQ(Stick(), Vec3(0));
    Move(OpenRoad - Vec2(75, 0));
    EXPECT_EQ(Stick(), Vec3(-0.5f, 0, 0));
}

TEST_F(JoystickTest, SwipesLieAlongAnAxisAndNeedNoJoystick) {
    PlayWith(R"("useJoyStick": false)");
    MInput& input = Get<MInput>();
    input.OnSwipeUp.Subscribe([this] { heard.push_back("up"); });
    input.OnSwipeDown.Subscribe([this] { heard.push_back("down"); });
    input.OnSwipeLeft.Subscribe([this] { heard.push_back("left"); });
    input.OnSwipeRight.Subscribe([this] { heard.push_back("right"); });
    // No movement and an exact diagonal give no swipe. A single pixel upwards is enough for one,
    // and otherwise the longer axis decides: (-90, 40) is left and (40, -90) is down. With the
    // joystick off, no start or end may stand among them.
    for (const Vec2& drag : {Vec2(0, 0), {0, 1}, {90, 90}, {-90, 40}, {40, -90}, {90, 0}}) {
        Press(OpenRoad);
        Move(OpenRoad + drag);
        Release();
    }
    EXPECT_THAT(heard, ElementsAre("up", "left", "down", "right"));
}

// The finger is shown in whole pixels and the stick with two decimals: 75 pixels over a radius of
// 150 are 0.50.
TEST_F(JoystickTest, TheDebugTextShowsTheFingerAndTheStick) {
    PlayWith(R"("debug": true)");
    Press({500, 900});
    Move({575, 900});
    EXPECT_EQ(At("Joystick").GetComponentInChildren<engine::Text>()->GetText(),
              "x: 575, y: 900\n x: 0.50,y: 0.00");
}

TEST_F(JoystickTest, AStickWithoutARadiusIsRefusedAtLoad) {
    for (const char* radius : {"0", "-150"}) {
        SCOPED_TRACE(radius);
        OverrideScene(R"("MInput": {"MInput": {"maxMagnitude": )" + std::string(radius) + "}}");
        // The game is only started here, not booted to the lobby, as it has to quit while it
        // loads.
        Start();
        ASSERT_TRUE(RunUntil([this] { return GetRuntime().IsQuitting(); }));
        EXPECT_THAT(GetRuntime().Failure().value_or(""),
                    testing::HasSubstr("maxMagnitude: must be above zero"));
    }
}

} // namespace
} // namespace Pennick::Brindle::AppManagers
