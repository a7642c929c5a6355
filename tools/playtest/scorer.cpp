/*
 * Turns the game's events into one report for each round. Launch, finish line and result each fill
 * in a part of _round; the loop in Watch adds the rest and hands it over once the lobby is there.
 * Timed pictures are queued along the way in _pendingPictures, and the finish line and the result
 * each drop those that are still waiting.
 */
#include "playtest/scorer.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "app/app_core.h"
#include "app/gui_contract.h"
#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "app/managers/m_world.h"
#include "engine/async/stream_waits.h"
#include "engine/scene/scene.h"
#include "gameplay/components/c_boss.h"
#include "gameplay/components/c_crowd.h"
#include "playtest/photographer.h"
#include "screens/lobby_screen.h"

namespace playtest {

using namespace Pennick::Brindle;

namespace {

/// In seconds after the launch.
constexpr float RunMoments[] = {3, 7, 11, 15, 19};
/// In seconds after the finish line.
constexpr float FillingMoment = 0.9f;
constexpr float FightMoment = 5.5f;

} // namespace

Scorer::Scorer(Photographer& photographer, std::function<void(const RoundReport&)> report)
    : _photographer(photographer), _report(std::move(report)) {
    Watch().AddTo(_subscriptions);
}

engine::Task<> Scorer::Watch() {
    // The managers are resolved only after the app says that it is initialized; the identity
    // filter lets just a true value through.
    co_await engine::FirstValue(AppCore::AppCore::AppInitialized().Where(std::identity()));
    const auto game = Managers::Resolve<AppManagers::MGame>();
    const auto gui = (co_await ResolveGui())->GuiManager.Value();

    game->OnGameplayStarted.Subscribe([this] { OnLaunch(); }).AddTo(_subscriptions);
    game->OnFinishLineReached.Subscribe([this] { OnFinishLine(); }).AddTo(_subscriptions);
    game->OnRoundFinished
        .Subscribe([this](bool victory) {
            _pendingPictures.Clear();
            _round.won = victory;
            const auto& level = Managers::Resolve<AppManagers::MWorld>()->CurrentLevel.Value();
            // Never below 0: a health of -3 is reported as 0.
            _round.bossHealth = level && level->boss ? std::max(level->boss->Health.Value(), 0) : 0;
            _round.seconds = engine::Time::Now() - _launchTime;
            _isDecided = true;
        })
        .AddTo(_subscriptions);

    while (true) {
        co_await engine::NextFrame();
        // The lobby may stay up for many frames; clearing the flag keeps it to one report a round.
        if (_isDecided && gui->TryGet<Gui::LobbyScreen>() != nullptr) {
            _isDecided = false;
            ++_round.round;
            _round.money = Managers::Resolve<AppManagers::MData>()->Money.Value();
            _round.objects = engine::Scene::Current().ObjectCount();
            _report(_round);
        }
    }
}

void Scorer::OnLaunch() {
    _launchTime = engine::Time::Now();
    _round.level = Managers::Resolve<AppManagers::MData>()->Level.Value() + 1;
    // Cleared here, as a round lost on the road has no finish line to set it.
    _round.teeth = 0;
    for (int number = 1; const float seconds : RunMoments) {
        Photograph(fmt::format("1-run{}", number++), seconds);
    }
}

void Scorer::OnFinishLine() {
    using Pennick::Glimtrail::Components::CCrowd;
    _round.teeth = engine::Ref(engine::Scene::Current().FindComponent<CCrowd>())->Recruits.Count();
    // After a finish at 12 seconds, the run pictures due at 15 and 19 would otherwise still be
    // taken.
    _pendingPictures.Clear();
    Photograph("2-filling", FillingMoment);
    Photograph("3-fight", FightMoment);
}

void Scorer::Photograph(const std::string& moment, float secondsFromNow) {
    // The name is made now, not when the picture is taken: the first one of level 3 is
    // level03-1-run1.
    engine::Timer(secondsFromNow)
        .Subscribe([this, name = fmt::format("level{:02}-{}", _round.level, moment)] {
            _photographer.Take(name);
        })
        .AddTo(_pendingPictures);
}

} // namespace playtest
