/*
 * Checks on three device shapes that a finger can reach the controls and that a running round
 * leaves the screen free of touch targets. The parameterized fixture boots the game with the
 * device's metrics, and ExpectUsable walks the controls below a screen, testing corners against
 * the safe area and surroundings with pointer hit tests. The first test follows a player's path,
 * because the dialogs open from the lobby and the result screens need a finished round.
 */
#include <fmt/core.h>

#include "engine/services/application.h"
#include "engine/services/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "screens/collection_screen.h"
#include "screens/dev_panel.h"
#include "screens/fail_screen.h"
#include "screens/lobby_screen.h"
#include "screens/rate_us_screen.h"
#include "screens/settings_menu.h"
#include "screens/top_panel.h"
#include "screens/ui_collection_item.h"
#include "screens/win_screen.h"
#include "support/game/game_test.h"

namespace Pennick::Brindle::Gui {
namespace {

using engine::Rect;
using engine::Vec2;

/// Of the screen's width.
constexpr float FingertipShare = 0.09f;
constexpr int SkinsOnAPage = 3;

class ScreenLayoutTest : public GameTest,
                         public testing::WithParamInterface<engine::ScreenMetrics> {
protected:
    void BootOnTheDevice() {
        Start();
        engine::Screen::SetMetrics(GetParam());
        engine::Application::SetHost({.isDeveloperMode = true});
        WaitFor<LobbyScreen>();
    }

    // World corners are compared with the safe area directly, which holds as long as the canvas's
    // world units are screen pixels.
    static void ExpectInSafeArea(const engine::Component& part) {
        for (const engine::Vec3& corner :
             part.GetSceneObject().GetRectTransform()->WorldCorners()) {
            EXPECT_TRUE(engine::Screen::SafeArea().Contains(corner));
        }
    }

    static void ExpectRoomForAFingertip(const engine::Control& control) {
        const Vec2 center = engine::ScreenCenter(*control.GetSceneObject().GetRectTransform());
        // Half the side of the fingertip's square: on a screen 1080 pixels wide, 1080 * 0.09 / 2 =
        // 48.6 pixels each way from the centre.
        const float reach = engine::Screen::Size().x * FingertipShare / 2;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const engine::SceneObject* hit = engine::Pointers::HitTest(center + corner * reach);
            // The hit may be a child graphic of the control, so the nearest Control at or above it
            // is compared. Hitting nothing gives null, which fails too.
            EXPECT_EQ(hit ? hit->GetComponentInParents<engine::Control>() : nullptr, &control);
        }
    }

    void ExpectUsable(const engine::Component& screen) {
        RunFor(1);
        const engine::SceneObject& root = screen.GetSceneObject();
        const auto controls = root.GetComponentsInChildren<engine::Control>();
        EXPECT_FALSE(controls.empty());
        for (const engine::Control* control : controls) {
            SCOPED_TRACE(root.Name() + ": " + control->GetSceneObject().Name());
            const auto* cell = control->GetComponent<UICollectionItem>();
            // The screen opens on its first page, so cells with id 3 and up lie outside the view
            // and are skipped.
            if (cell == nullptr || cell->Id() < SkinsOnAPage) {
                ExpectInSafeArea(*control);
                ExpectRoomForAFingertip(*control);
            }
        }
    }
};

TEST_P(ScreenLayoutTest, EveryControlIsInTheSafeAreaWithRoomForAFingertip) {
    // The first round is won and the second, on the deadly level, is lost, so one run brings up
    // both result screens.
    SetLevel(2, {.deadly = true});
    BootOnTheDevice();
    const TopPanel& panel = *Opened<TopPanel>();
    const auto& settings = *panel.GetSceneObject().GetComponentInChildren<SettingsMenu>();
    Tap(*settings.settingsButton);
    ExpectUsable(panel);
    ExpectUsable(*Opened<LobbyScreen>());
    ExpectInSafeArea(panel.LevelNumText());
    ExpectInSafeArea(panel.MoneyText());

    const auto checkDialog = [this](const engine::Component& dialog) {
        ExpectUsable(dialog);
        PressKey(engine::Key::Escape);
        RunFor(1);
    };
    Tap(*settings.rateUsButton);
    checkDialog(WaitFor<RateUsScreen>());
    Tap(*Opened<LobbyScreen>()->collectionBtn);
    checkDialog(WaitFor<CollectionScreen>());
    PressKey(engine::Key::F1);
    checkDialog(WaitFor<DevPanel>());

    Play();
    RunToTheEnd();
    ExpectUsable(WaitFor<WinScreen>());
    Continue();
    Play();
    RunToTheEnd();
    ExpectUsable(WaitFor<FailScreen>());
}

TEST_P(ScreenLayoutTest, NothingCatchesATouchDuringARound) {
    SetLevel(1, {.showTutor = true});
    BootOnTheDevice();
    Play();
    constexpr int Steps = 40;
    for (int column = 0; column < Steps; ++column) {
        for (int row = 0; row < Steps; ++row) {
            // Probes the middle of each of 40 x 40 tiles: a width of 768 gives tiles of 19.2
            // pixels, so the first column is tested at x = 9.6.
            const Vec2 point = engine::Screen::Size() * (Vec2(column, row) + 0.5f) / float{Steps};
            const engine::SceneObject* hit = engine::Pointers::HitTest(point);
            // The name is read only when the assertion fails, and then hit isn't null.
            ASSERT_EQ(hit, nullptr) << hit->Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ScreenLayoutTest,
    testing::Values(engine::ScreenMetrics{768, 1024, 160, Rect{0, 20, 768, 980}},
                    engine::ScreenMetrics{1080, 1920, 420, std::nullopt},
                    engine::ScreenMetrics{720, 1680, 320, Rect{0, 70, 720, 1500}}),
    [](const auto& device) {
        // GoogleTest wants unique names of letters, digits and underscores, so no two devices may
        // share both width and height.
        return fmt::format("{}x{}", device.param.width, device.param.height);
    });

} // namespace
} // namespace Pennick::Brindle::Gui
