/*
 * Plays whole rounds through the real screens and checks what the player and the saved data are
 * left with. A round goes from the lobby through the launch to its decision; after a delay comes
 * the result screen, and its button leads back to the lobby, where the next level is loaded. Money
 * is paid when the round finishes, but the level is raised only on the way back. Saved levels
 * count from 0, while level names, labels and progression events count from 1.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/managers/m_game.h"
#include "app/managers/m_input.h"
#include "app/managers/m_world.h"
#include "engine/ui/text.h"
#include "screens/fail_screen.h"
#include "screens/game_screen.h"
#include "screens/level_toggle.h"
#include "screens/lobby_screen.h"
#include "screens/rate_us_screen.h"
#include "screens/special_button.h"
#include "screens/top_panel.h"
#include "screens/win_screen.h"
#include "support/game/game_test.h"

namespace Pennick::Brindle {
namespace {

using namespace AppManagers;
using engine::ProgressionEvent;
using engine::ProgressionStatus;
using testing::ElementsAre;

class GameFlowTest : public GameTest {
protected:
    // The option has to be in the config before the boot reads it.
    void BootWithRestartButton() {
        SetCoreConfig(R"("showRestartOnGameScreen": true)");
        Boot();
    }

    /// Notes the round's commands from now on.
    void Listen() {
        // Needs a booted game, as it subscribes to the managers themselves. Loads made during the
        // boot are therefore not in the list.
        MGame& game = Get<MGame>();
        game.OnGameplayEnded.Subscribe([this] { heard.push_back("ended"); });
        game.OnRoundFinished.Subscribe([this] { heard.push_back("finished"); });
        game.OnRoundAbandoned.Subscribe([this] { heard.push_back("abandoned"); });
        Get<MWorld>().LevelReloading.Subscribe([this] { heard.push_back("load"); });
    }

    TopPanel& Panel() { return *Opened<TopPanel>(); }
    bool IsMoneyShown() { return Panel().MoneyText().IsActiveAndEnabled(); }

    std::string LevelName() {
        const auto level = Get<MWorld>().CurrentLevel.Value();
        return level ? level->Name() : "none";
    }

    std::vector<std::string> heard;
};

// The saved level 1 is shown as level 2 and pays 150. Until the button is tapped, the money has
// changed and the level has not.
TEST_F(GameFlowTest, AWinPaysAtOnceAndRaisesTheLevelOnTheWayBack) {
    SetSaved("Level", 1);
    Boot();
    Play();
    EXPECT_FALSE(IsMoneyShown());
    ASSERT_TRUE(RunToTheEnd());

    const auto& screen = WaitFor<Gui::WinScreen>();
    EXPECT_EQ(screen.rewardText->GetText(), "+150");
    EXPECT_EQ(Panel().MoneyText().GetText(), "150");
    EXPECT_TRUE(IsMoneyShown());
    EXPECT_EQ(Data().Level.Value(), 1);
    EXPECT_THAT(RecordedAudio().Clips(), testing::Contains("Sounds/Win"));

    Tap(*screen.continueBtn);
    // The second tap must not raise the level again: the label below would then read 4.
    Tap(*screen.continueBtn);
    WaitFor<Gui::LobbyScreen>();
    EXPECT_EQ(Panel().LevelNumText().GetText(), "LEVEL 3");
    EXPECT_THAT(RecordedProgression(),
                ElementsAre(ProgressionEvent{ProgressionStatus::Start, "2"},
                            ProgressionEvent{ProgressionStatus::Complete, "2"}));

    // The last reward serves every later level, and all of it outlasts the run.
    PlayRound();
    // These two rounds take the level from 2 to 4 and pay 200 each.
    PlayRound();
    // Boots again to read the numbers back from the store.
    Boot();
    EXPECT_EQ(Data().Level.Value(), 4);
    EXPECT_EQ(Data().Money.Value(), 150 + 200 + 200);
}

// Adding to a full int would overflow, so the level, the money and the count of rounds have to
// stay where they are.
TEST_F(GameFlowTest, SavedNumbersStopAtTheEndOfTheirRange) {
    constexpr int Most = std::numeric_limits<int>::max();
    for (const char* key : {"Level", "Money", "RoundsPlayed", "WinsInARow"}) {
        SetSaved(key, Most);
    }
    Boot();
    ASSERT_TRUE(PlayRound());
    EXPECT_EQ(Data().Level.Value(), Most);
    EXPECT_EQ(Data().Money.Value(), Most);
    EXPECT_EQ(Data().RoundsPlayed.Value(), Most);
    EXPECT_EQ(Data().WinsInARow.Value(), 0) << "the streak has passed its threshold";
    // The label adds 1 to the level and so needs a type wider than int.
    EXPECT_EQ(Panel().LevelNumText().GetText(), "LEVEL 2147483648");
}

TEST_F(GameFlowTest, ALossPaysNothingAndKeepsTheLevel) {
    SetLevel(1, {.deadly = true});
    Boot();
    Play();
    ASSERT_FALSE(RunToTheEnd());
    // The round is already lost. A late claim of victory must not change that, so the fail screen
    // still has to open.
    Get<MGame>().OnGameplayEnded.Execute(true);
    WaitFor<Gui::FailScreen>();
    EXPECT_THAT(RecordedAudio().Clips(), testing::Contains("Sounds/Fail"));
    Continue();

    EXPECT_EQ(Data().Level.Value(), 0);
    EXPECT_EQ(Data().Money.Value(), 0);
    EXPECT_THAT(RecordedProgression(), ElementsAre(ProgressionEvent{ProgressionStatus::Start, "1"},
                                                   ProgressionEvent{ProgressionStatus::Fail, "1"}));
}

// With loading in the menu, level 1 stands behind the lobby before the launch, and level 2 is
// there as soon as the first round is over. Without it, nothing is loaded at first and the
// finished level 1 stays until the next launch.
TEST_F(GameFlowTest, LoadsTheLevelBehindTheLobbyOrAtTheLaunch) {
    for (const bool inMenu : {true, false}) {
        SCOPED_TRACE(inMenu);
        SetLoadLevelInMenu(inMenu);
        // The first pass has saved a level of 1, so the second has to be put back to the start.
        SetSaved("Level", 0);
        Boot();
        EXPECT_EQ(LevelName(), inMenu ? "1" : "none");
        EXPECT_TRUE(PlayRound());
        EXPECT_EQ(LevelName(), inMenu ? "2" : "1");
        Play();
        EXPECT_EQ(LevelName(), "2");
        // The level that was replaced must be gone from the scene, not just no longer current.
        EXPECT_EQ(GetScene().FindComponents<DataContainers::LevelData>().size(), 1u);
        EXPECT_TRUE(RunToTheEnd());
    }
}

TEST_F(GameFlowTest, ALevelThatCannotBeLoadedEndsTheRunAndKeepsTheProgress) {
    // Broken JSON for the second level, which is first needed when the win screen is left.
    AddAsset("Levels/2", "{");
    Boot();
    Play();
    RunToTheEnd();
    Tap(*WaitFor<Gui::WinScreen>().continueBtn);
    ASSERT_TRUE(RunUntil([this] { return GetRuntime().IsQuitting(); }));
    EXPECT_THAT(GetRuntime().Failure().value_or(""), testing::HasSubstr("Levels/2.json"));
    // The raised level is kept although its load has failed.
    EXPECT_EQ(Data().Level.Value(), 1);
    TakeErrors();
}

// Of each pair of taps only the first may count. Two launches would record two starts, and two
// restarts would be heard as two abandoned rounds. A restart is neither a win nor a loss, so only
// the start is recorded.
TEST_F(GameFlowTest, ADoubleTapLaunchesOneRoundAndRestartsItOnce) {
    BootWithRestartButton();
    Listen();
    const auto& lobby = *Opened<Gui::LobbyScreen>();
    Tap(*lobby.playBtn);
    Tap(*lobby.playBtn);
    WaitFor<Gui::GameScreen>();

    Tap(Panel().RestartButton());
    Tap(Panel().RestartButton());
    WaitFor<Gui::LobbyScreen>();
    EXPECT_THAT(heard, ElementsAre("abandoned", "load"));
    EXPECT_THAT(RecordedProgression(),
                ElementsAre(ProgressionEvent{ProgressionStatus::Start, "1"}));
    EXPECT_EQ(Data().Level.Value(), 0);
    EXPECT_TRUE(IsMoneyShown());
    EXPECT_FALSE(Panel().RestartButton().IsActiveAndEnabled());
    EXPECT_FALSE(Get<MInput>().IsEnabled.Value());
    EXPECT_TRUE(PlayRound());
}

// The button is still there during the delay before the result, but a tap on it no longer abandons
// the round: the win is finished and paid as usual.
TEST_F(GameFlowTest, ARestartOnceTheRoundIsDecidedIsIgnored) {
    BootWithRestartButton();
    Listen();
    Play();
    ASSERT_TRUE(RunToTheEnd());
    ASSERT_TRUE(Panel().RestartButton().IsActiveAndEnabled());
    Tap(Panel().RestartButton());
    Continue();
    EXPECT_THAT(heard, ElementsAre("ended", "finished", "load"));
    EXPECT_EQ(Data().Level.Value(), 1);
    EXPECT_EQ(Data().Money.Value(), 100);
}

// The end of the gameplay pays nothing by itself. Leaving before the round finishes turns even a
// won round into an abandoned one, with no money.
TEST_F(GameFlowTest, LeavingDuringTheResultDelayOpensNoResultScreen) {
    Boot();
    Listen();
    Play();
    RunToTheEnd();
    Get<MGame>().OpenLobby(/*restart=*/false, /*victory=*/false);
    WaitFor<Gui::LobbyScreen>();
    EXPECT_THAT(heard, ElementsAre("ended", "abandoned", "load"));
    EXPECT_EQ(Data().Money.Value(), 0);
}

TEST_F(GameFlowTest, TheSwipeHintEndsWithTheFirstSteeringOrWithItsScreen) {
    SetLevel(1, {.showTutor = true});
    BootWithRestartButton();
    Play();
    const engine::Transform& hint = Opened<Gui::GameScreen>()->TutorialSet();
    // The moving part of the hint, noted as the round begins, so that its start can be recognised
    // in the next round.
    const float shownAt = hint.Child(1).LocalPosition().x;
    EXPECT_TRUE(hint.GetSceneObject().IsActiveInHierarchy());
    RunFor(0.2f);
    EXPECT_NE(hint.Child(1).LocalPosition().x, shownAt);

    Tap(Panel().RestartButton());
    WaitFor<Gui::LobbyScreen>();
    EXPECT_FALSE(hint.GetSceneObject().IsActiveSelf());
    Play();
    EXPECT_NEAR(hint.Child(1).LocalPosition().x, shownAt, 0.01f) << "it starts afresh";

    // Touching the screen is not steering yet; the hint goes away only once the finger moves.
    Press(OpenRoad);
    EXPECT_TRUE(hint.GetSceneObject().IsActiveSelf());
    Move(OpenRoad + engine::Vec2(20, 0));
    EXPECT_FALSE(hint.GetSceneObject().IsActiveSelf());
}

TEST_F(GameFlowTest, TheLobbyShowsTheBlockOfLevelsThatHoldsTheCurrentOne) {
    Boot();
    const auto& toggles = Opened<Gui::LobbyScreen>()->levelToggles;
    const int count = static_cast<int>(toggles.size());
    ASSERT_GE(count, 3);
    // Level numbers count from 1, so this is number count + 2, the second of the second block.
    // With 5 toggles the level is 6, the block runs from 6 to 10, and the current level 7 is on
    // the toggle at index 1.
    Data().Level = count + 1;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(toggles[i]->levelNum.at(0)->GetText(), std::to_string(count + 1 + i));
        for (int state = 0; state < 3; ++state) {
            // State 0 marks a level already passed, 1 the current one and 2 those still to come.
            EXPECT_EQ(toggles[i]->states.at(state)->IsActiveSelf(), state == std::min(i, 2));
        }
    }
}

TEST_F(GameFlowTest, AsksForARatingAtMultiplesOfTheFrequency) {
    struct Case {
        int frequency, level;
        bool wins, asks;
    };
    // The level after the round decides. A win from 1 reaches 2, a multiple of 2, and asks; a win
    // from 2 reaches 3 and does not; a loss at 2 stays there and asks. Level 0 never asks,
    // although it is a multiple of 1, and a frequency of 0 turns the question off.
    for (const Case& c : {Case{2, 1, true, true},
                          {2, 2, true, false},
                          {2, 2, false, true},
                          {1, 0, false, false},
                          {0, 1, true, false}}) {
        SCOPED_TRACE(testing::Message() << "every " << c.frequency << " from " << c.level);
        SetCoreConfig(R"("rateUsFrequency": )" + std::to_string(c.frequency));
        SetSaved("Level", c.level);
        // Level files count from 1, so this is the level about to be played, made deadly where the
        // case needs a loss.
        SetLevel(c.level + 1, {.deadly = !c.wins});
        Boot();
        PlayRound();
        ASSERT_EQ(Opened<Gui::RateUsScreen>() != nullptr, c.asks);

        PressKey(engine::Key::Escape);
        WaitFor<Gui::LobbyScreen>();
        EXPECT_EQ(Opened<Gui::RateUsScreen>(), nullptr);
        // Whether or not the question was asked, the next round has to start.
        Play();
    }
}

} // namespace
} // namespace Pennick::Brindle
