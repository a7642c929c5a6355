#include <algorithm>

#include "app/managers/m_game.h"
#include "bench/game_run.h"
#include "bench/measuring.h"
#include "playtest/photographer.h"
#include "playtest/player.h"

namespace bench {
namespace {

using Pennick::Brindle::Managers;
using Pennick::Brindle::AppManagers::MGame;

/// Plays the level, and returns the longest frame from the finish line to the result, in seconds.
double PlayAndTimeTheFight(int level) {
    GameRun run({.level = level});
    bool isFighting = false;
    bool isOver = false;
    engine::SubscriptionGroup subscriptions;
    const auto game = Managers::Resolve<MGame>();
    game->OnFinishLineReached.Subscribe([&] { isFighting = true; }).AddTo(subscriptions);
    game->OnRoundFinished.Subscribe([&] { isOver = true; }).AddTo(subscriptions);

    {
        // The player leaves at the finish line, because its thinking would count as the game's.
        playtest::Photographer noPictures("");
        const playtest::Player player(playtest::Policy::Skilled, 0, noPictures);
        run.RunUntil("the finish line", [&] { return isFighting; });
    }
    const double atTheLine = run.LastFrameSeconds();
    return std::max(atTheLine, run.RunUntil("the result", [&] { return isOver; }));
}

void WorstFightFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(PlayAndTimeTheFight(static_cast<int>(state.range())));
    }
}

// These levels have one boss of each kind.
BENCHMARK(WorstFightFrame)
    ->DenseRange(16, 20)
    ->Iterations(1)
    ->UseManualTime()
    ->Apply(InMillisecondsWithMinimum);

} // namespace
} // namespace bench
