/*
 * Taps two places in quick succession and checks that the second tap finds no taker once the first
 * has sent the screen away. Each case boots the game anew, and its reach function brings up the
 * screen and works out both points before either is tapped. After the transitions have run out,
 * the visible elements, the rounds started and the level gained must match those of a single tap.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/managers/m_game.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "screens/fail_screen.h"
#include "screens/lobby_screen.h"
#include "screens/special_button.h"
#include "screens/top_panel.h"
#include "screens/win_screen.h"
#include "support/game/game_test.h"

namespace Pennick::Brindle::Gui {
namespace {

using Names = std::vector<std::string>;

class TransitionTest : public GameTest {
protected:
    /// The elements that the player can see, the top panel aside, bottom first.
    Names Shown() {
        Names names;
        for (const auto* element : GuiManager().GetAll<Pennick::Gui::GuiControllerBase>()) {
            if (!element->IsHidden() && !engine::As<const TopPanel>(element)) {
                names.push_back(element->GetType().Name());
            }
        }
        return names;
    }
};

TEST_F(TransitionTest, AScreenOnItsWayOutTakesNoMoreTaps) {
    // Where the player taps, taken before the first tap: the screen may move away after it.
    using Taps = std::pair<engine::Vec2, engine::Vec2>;
    struct Case {
        const char* name;
        /// Brings up the screen, and gives its button to tap first and the one to tap next.
        std::function<Taps()> reach;
        Names shown;
        int rounds, levelsGained;
    };
    const auto lobby = [this] { return Opened<LobbyScreen>(); };
    const auto at = [](const engine::Component& button) {
        // The layout is brought up to date first, as a freshly shown button may not have its final
        // place yet.
        engine::Layout::UpdateNow();
        return engine::ScreenCenter(*engine::Ref(button.GetSceneObject().GetRectTransform()));
    };
    const auto result = [this, at](bool victory) -> Taps {
        Play();
        // Ends the round directly with the wanted outcome, so the result doesn't depend on how the
        // level plays.
        Get<AppManagers::MGame>().OnGameplayEnded.Execute(victory);
        const SpecialButton& button =
            victory ? *WaitFor<WinScreen>().continueBtn : *WaitFor<FailScreen>().continueBtn;
        return {at(button), at(button)};
    };
    // The list's type is deduced from the first entry, which is why that one spells out Case;
    // whichever entry stands first must do so.
    for (const auto& [name, reach, shown, rounds, levelsGained] : {
             Case{"play, then skins",
                  [&] { return Taps{at(*lobby()->playBtn), at(*lobby()->collectionBtn)}; },
                  {"GameScreen"},
                  1,
                  0},
             {"skins, then play",
              [&] { return Taps{at(*lobby()->collectionBtn), at(*lobby()->playBtn)}; },
              {"CollectionScreen"},
              0,
              0},
             {"play twice",
              [&] { return Taps{at(*lobby()->playBtn), at(*lobby()->playBtn)}; },
              {"GameScreen"},
              1,
              0},
             {"continue a win twice", [&] { return result(true); }, {"LobbyScreen"}, 1, 1},
             {"continue a loss twice", [&] { return result(false); }, {"LobbyScreen"}, 1, 0},
         }) {
        SCOPED_TRACE(name);
        Boot();
        int started = 0;
        // Subscribed before reach is called, because the two continue cases play their round
        // inside it. That round is the 1 they expect, and a second would mean that the extra tap
        // had fallen through to the play button.
        Get<AppManagers::MGame>().OnGameplayStarted.Subscribe([&] { ++started; });
        // Read before reach as well, so that a level gained at any point of a won round is
        // counted.
        const int level = Data().Level.Value();
        const auto [first, next] = reach();
        TapAt(first);
        TapAt(next);
        RunFor(4);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(started, rounds);
        EXPECT_EQ(Data().Level.Value(), level + levelsGained);
    }
}

} // namespace
} // namespace Pennick::Brindle::Gui
