/*
 * Opens the developer panel with F1 in a booted game, taps its buttons, and reads the results from
 * the game's data, the quality levels and the scene. The panel answers the key once the host
 * reports developer mode, so BootAsDeveloper comes before OpenPanel. A level step replaces the
 * lobby and the reset quits the run, so the tests bring up the next lobby or run before they read
 * what was kept.
 */
#include "screens/dev_panel.h"

#include "engine/render/quality_levels.h"
#include "engine/services/application.h"
#include "graphics/screenshot.h"
#include "screens/lobby_screen.h"
#include "support/game/game_test.h"

using namespace Pennick::Brindle::Gui;

namespace {

class DevPanelTest : public GameTest {
protected:
    void BootAsDeveloper() {
        Start();
        engine::Application::SetHost({.isDeveloperMode = true});
        WaitFor<LobbyScreen>();
    }

    DevPanel& OpenPanel() {
        PressKey(engine::Key::F1);
        return WaitFor<DevPanel>();
    }
};

} // namespace

TEST_F(DevPanelTest, OnlyDeveloperModeReachesThePanelAndTheScreenshotKeys) {
    Boot();
    PressKey(engine::Key::F1);
    EXPECT_EQ(Opened<DevPanel>(), nullptr);
    EXPECT_EQ(GetScene().FindComponent<Screenshot>(), nullptr);

    BootAsDeveloper();
    Tap(*OpenPanel().closeButton);
    EXPECT_EQ(Opened<DevPanel>(), nullptr);
    EXPECT_NE(GetScene().FindComponent<Screenshot>(), nullptr);
}

TEST_F(DevPanelTest, TheLevelStepsThroughTheLobbyAndNeverBelowTheFirst) {
    BootAsDeveloper();
    for (const auto& [button, level] : {std::pair{&DevPanel::previousLevelButton, 0},
                                        {&DevPanel::nextLevelButton, 1},
                                        {&DevPanel::previousLevelButton, 0}}) {
        Tap(*(OpenPanel().*button));
        // The old lobby must be gone at this point, or WaitFor could return it at once and the
        // level would be read too early.
        EXPECT_EQ(Opened<LobbyScreen>(), nullptr);
        WaitFor<LobbyScreen>();
        EXPECT_EQ(Data().Level.Value(), level);
    }
}

TEST_F(DevPanelTest, TheQualityButtonCyclesTheTiers) {
    BootAsDeveloper();
    const DevPanel& panel = OpenPanel();
    // The second Low shows that the tier after Ultra wraps round to the first.
    for (const char* tier : {"Low", "Medium", "High", "Ultra", "Low"}) {
        EXPECT_EQ(panel.qualityText->GetText(), tier);
        EXPECT_EQ(engine::QualityLevels::Current().name, tier);
        Tap(*panel.qualityButton);
    }
}

TEST_F(DevPanelTest, AfterTheResetTheNextStartHasEveryValueAtItsDefault) {
    // Each stored value differs from its default, so a key that the reset missed would show after
    // the second Boot.
    SetSaved("Level", 2);
    SetSaved("SoundEnabled", 0);
    SetSaved("qualitySettings", 3);
    BootAsDeveloper();
    const DevPanel& panel = OpenPanel();
    Tap(*panel.addMoneyButton);
    EXPECT_EQ(Data().Money.Value(), 500);
    Tap(*panel.resetButton);
    EXPECT_TRUE(GetRuntime().IsQuitting());

    Boot();
    EXPECT_EQ(Data().Level.Value(), 0);
    EXPECT_EQ(Data().Money.Value(), 0);
    EXPECT_TRUE(Data().SoundEnabled.Value());
    EXPECT_EQ(engine::QualityLevels::Current().name, "Low");
}
