/*
 * Runs a round as a chain of coroutines that share _phase. LaunchRound loads the level and starts
 * the gameplay, the first OnGameplayEnded value leads into EndRound and its result screen, and
 * OpenLobby leads back. Other calls can arrive while one of these is suspended, so the phase
 * decides which are refused and whether a resumed one may go on. _roundDisposables holds whatever
 * belongs to the current round and is cleared when that round is launched, ended or left.
 */
#include "app/managers/m_game.h"

#include "app/analytics_helper.h"
#include "app/app_parameters.h"
#include "app/gui_contract.h"
#include "app/managers/m_config.h"
#include "app/managers/m_data.h"
#include "app/managers/m_rate_us.h"
#include "app/managers/m_vibrations.h"
#include "app/managers/m_world.h"
#include "engine/async/waits.h"
#include "engine/core/runtime.h"
#include "screens/cheats_screen.h"
#include "screens/fail_screen.h"
#include "screens/game_screen.h"
#include "screens/lobby_screen.h"
#include "screens/top_panel.h"
#include "screens/win_screen.h"

namespace Pennick::Brindle::AppManagers {

using AppCore::AppParameters;
using Configs::VibrationsTypes;

namespace {

constexpr float FadeSeconds = 1;

} // namespace

engine::Task<> MGame::ManagerInitialization() {
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _data = co_await Managers::ResolveAsync<MData>();
    _rateUs = co_await Managers::ResolveAsync<MRateUs>();
    _gui = co_await ResolveGui();
    _config = co_await Managers::ResolveAsync<MConfig>();
}

engine::Task<> MGame::LaunchRound() {
    if (_phase == Phase::Returning) {
        co_return;
    }
    _phase = Phase::Launching;
    _roundDisposables.Clear();
    if (!AppParameters::LoadLevelInMenu()) {
        CloseScreensAndCover();
        co_await LoadLevelOrQuit();
        // OpenLobby may have run while the level was loading. Going on would open the game screen
        // and start a round over the lobby.
        if (_phase != Phase::Launching) {
            co_return;
        }
        Uncover();
    }
    _gui->GuiManager.Value()->Show<Gui::GameScreen>(DisplayMode::Screen);
    co_await StartGameplay();

    _phase = Phase::Playing;
    BindWin();
    OnGameplayStarted.Execute();
    _mWorld->LevelLoaded = false;
    AnalyticsHelper::Track::LevelStart(_data->Level.Value());
}

void MGame::BindWin() {
    // First() takes a single value, so a loss reported just after a win does not start a second
    // ending.
    OnGameplayEnded.First()
        .Subscribe([this](bool victory) { EndRound(victory).AddTo(_roundDisposables); })
        .AddTo(_roundDisposables);
}

engine::Task<> MGame::StartGameplay() {
    co_return;
}

engine::Task<> MGame::EndRound(bool victory) {
    // Set before the delay, so that a restart requested while the result is pending is refused.
    _phase = Phase::Ending;
    _roundDisposables.Clear();
    Vibrations::PlayVibration(victory ? VibrationsTypes::RoundWin : VibrationsTypes::RoundLose);
    co_await FinishGameplay(victory);

    // From here OpenLobby no longer takes the round for unfinished, so a round that announces its
    // finish does not also announce that it was abandoned.
    _phase = Phase::Result;
    OnRoundFinished.Execute(victory);
    if (victory) {
        _gui->GuiManager.Value()->Show<Gui::WinScreen>(DisplayMode::Screen);
        AnalyticsHelper::Track::LevelCompleted(_data->Level.Value());
    } else {
        _gui->GuiManager.Value()->Show<Gui::FailScreen>(DisplayMode::Screen);
        AnalyticsHelper::Track::LevelFailed(_data->Level.Value());
    }
}

engine::Task<> MGame::FinishGameplay(bool victory) {
    const Configs::CoreConfig& core = *_config->Core();
    co_await engine::Seconds(victory ? core.WinScreenDelay() : core.LooseScreenDelay());
}

engine::Task<> MGame::OpenLobby(bool restart, bool victory) {
    const bool decided = _phase == Phase::Ending || _phase == Phase::Result;
    if (_phase == Phase::Returning || (restart && decided)) {
        co_return;
    }
    const bool unfinished = _phase == Phase::Playing || _phase == Phase::Ending;
    _phase = Phase::Returning;
    // Drops the wait for the gameplay's end and an EndRound still in its delay, which would
    // otherwise open a result screen over the lobby.
    _roundDisposables.Clear();
    if (unfinished) {
        OnRoundAbandoned.Execute();
    }

    CloseScreensAndCover();
    // Winning level 4 and moving on saves 5, while a loss or a restart leaves 4. The change comes
    // only now, so the result's analytics report the level that was played, and the lobby's rating
    // check sees the new one.
    if (victory && !restart) {
        AddClamped(_data->Level, 1);
    }
    // Lets the fade finish, so that the level is not exchanged in plain view.
    co_await engine::Seconds(FadeSeconds);
    if (AppParameters::LoadLevelInMenu()) {
        co_await LoadLevelOrQuit();
    }
    Uncover();

    _phase = Phase::Lobby;
    _gui->GuiManager.Value()->Show<Gui::LobbyScreen>(DisplayMode::Screen, [this](auto&) {
        if (_rateUs) {
            _rateUs->RateUsCheck.Execute();
        }
    });
}

void MGame::CloseScreensAndCover() {
    _gui->GuiManager.Value()->CloseAllExcept(
        {&engine::TypeOf<Gui::CheatsScreen>(), &engine::TypeOf<TopPanel>()});
    _gui->DoFadeIn.Execute({FadeSeconds});
}

void MGame::Uncover() {
    _gui->DoFadeOut.Execute({FadeSeconds});
}

engine::Task<> MGame::LoadLevelOrQuit() {
    try {
        co_await _mWorld->LoadLevel();
    } catch (const std::exception& error) {
        // The view is covered and every screen is closed, so the player could only wait for ever.
        engine::Runtime::Current().Fail(std::string("The level cannot be loaded: ") + error.what());
        // Rethrowing stops the caller too, which would otherwise uncover the view and carry on
        // without a level.
        throw;
    }
}

} // namespace Pennick::Brindle::AppManagers
