#pragma once

#include <memory>

#include "app/managers/app_manager.h"
#include "engine/reactive/command.h"

namespace Pennick::Glimtrail::Components {
class CJaw;
}

namespace Pennick::Gui {
class CGUI;
}

namespace Pennick::Brindle::AppManagers {

class MConfig;
class MData;
class MRateUs;
class MWorld;

/// Runs the life of a round, from the lobby to a result screen and back. Input, gameplay and
/// screens meet in its commands; a bool among them is true for a victory.
class MGame : public Manager<MGame> {
    ENGINE_TYPE(MGame, Manager<MGame>)

public:
    /// Loads the level unless the lobby has, shows the game screen and starts the gameplay.
    /// Ignored during a return to the lobby.
    engine::Task<> LaunchRound();

    /// Returns to the lobby behind a fade, abandoning a round that has not finished. A victory
    /// that is no restart raises the saved level. Ignored while a return is under way, and so is
    /// a restart once the round is decided.
    engine::Task<> OpenLobby(bool restart, bool victory);

    /// The result screen is about to open.
    engine::Command<bool> OnRoundFinished;
    /// The player may start running.
    engine::Command<> OnGameplayStarted;
    /// The runner has reached the finish that has this jaw.
    engine::Command<engine::Ref<Glimtrail::Components::CJaw>> OnFinishLineReached;
    /// The gameplay is decided. The first value after a launch ends the round.
    engine::Command<bool> OnGameplayEnded;
    /// The player has left a round that started and will now never finish.
    engine::Command<> OnRoundAbandoned;

private:
    enum class Phase { Lobby, Launching, Playing, Ending, Result, Returning };

    engine::Task<> ManagerInitialization() override;
    engine::Task<> EndRound(bool victory);
    void BindWin();
    /// The place for work between the game screen's opening and the start of the gameplay.
    engine::Task<> StartGameplay();
    /// The delay before the result.
    engine::Task<> FinishGameplay(bool victory);
    void CloseScreensAndCover();
    void Uncover();
    engine::Task<> LoadLevelOrQuit();

    Phase _phase = Phase::Lobby;
    engine::SubscriptionGroup _roundDisposables;
    engine::Ref<MWorld> _mWorld;
    engine::Ref<MData> _data;
    engine::Ref<MRateUs> _rateUs;
    std::shared_ptr<Pennick::Gui::CGUI> _gui;
    engine::Ref<MConfig> _config;
};

} // namespace Pennick::Brindle::AppManagers
