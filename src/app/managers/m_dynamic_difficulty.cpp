/*
 * Counts finished rounds and tracks streaks of wins and losses in MData, driven by MGame's
 * OnRoundFinished. Abandoned rounds do not raise that command, so they change neither the count
 * nor a streak.
 */
#include "app/managers/m_dynamic_difficulty.h"

#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "engine/assets/fields.h"

namespace Pennick::Brindle::AppManagers {

void MDynamicDifficulty::Describe(engine::TypeBuilder<MDynamicDifficulty>& type) {
    type.Field("difConfig", &MDynamicDifficulty::_difConfig);
}

engine::Task<> MDynamicDifficulty::ManagerInitialization() {
    if (!_difConfig) {
        LogError("[DynamicDifficultyManager]: Difficulty config is not stated");
        AbortRegistration();
        co_return;
    }
    // The data must be in place before the subscription below, because AdjustDifficulty
    // dereferences it without a check.
    _data = co_await Managers::ResolveAsync<MData>();
    const auto game = co_await Managers::ResolveAsync<MGame>();
    game->OnRoundFinished.Subscribe([this](bool roundWon) { AdjustDifficulty(roundWon); })
        .AddTo(LifetimeDisposables);
}

void MDynamicDifficulty::AdjustDifficulty(bool roundWon) {
    MData& data = *_data;
    AddClamped(data.RoundsPlayed, 1);
    // With a configured value of 3, rounds 1 to 3 stop here and the fourth is the first to touch a
    // streak.
    if (data.RoundsPlayed.Value() <= _difConfig->matchesCoundStartAfter) {
        return;
    }

    engine::Property<int>& streak = roundWon ? data.WinsInARow : data.LosesInARow;
    engine::Property<int>& brokenStreak = roundWon ? data.LosesInARow : data.WinsInARow;
    const int threshold = roundWon ? _difConfig->winsInARowToIncreaseDifficulty
                                   : _difConfig->losesInARowToDecreaseDifficulty;
    AddClamped(streak, 1);
    brokenStreak = 0;
    // With a threshold of 3, the third win in a row gets here and the streak restarts from 0.
    if (streak.Value() >= threshold) {
        streak = 0;
        roundWon ? IncreaseDifficulty() : DecreaseDifficulty();
        ApplyDifficulty();
    }
}

} // namespace Pennick::Brindle::AppManagers
