/*
 * Plays the shipped game through playtest::Run and judges it by the reports of its rounds. Play
 * gathers the reports and itself checks that the run ended without failure or error, so a test may
 * ignore what it returns. The tests vary the level, the steering policy, the seed, the frame times
 * and two flags in the assets, and look at wins, durations and repeatability.
 */
#include <gtest/gtest.h>

#include "playtest/playtest.h"
#include "support/engine_test.h"

using playtest::Policy;
using playtest::RoundReport;
using playtest::Settings;

namespace {

constexpr int LevelCount = 20;

/// Plays the shipped game, which must get through without an error.
std::vector<RoundReport> Play(Settings settings) {
    // A test that gives no assets gets the shipped ones; the settings are a copy, so the caller's
    // stay as they were.
    if (!settings.assets) {
        settings.assets = std::make_shared<TestAssets>();
    }
    std::vector<RoundReport> rounds;
    const playtest::Outcome outcome =
        playtest::Run(settings, [&](const RoundReport& round) { rounds.push_back(round); });
    // These record a failure without leaving the function, so the rounds played so far are still
    // returned.
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.errors, 0);
    return rounds;
}

/// The shipped assets, with the first `true` or `false` after `field` in one file turned round.
std::shared_ptr<TestAssets> WithFlipped(const std::string& fileName, const std::string& field) {
    auto assets = std::make_shared<TestAssets>();
    std::string text = assets->Read(fileName).value();
    // The search starts behind the name, so its own letters are not taken for the value. If the
    // value is true, it stops at the t, and four characters give way to "false".
    const std::size_t value = text.find_first_of("tf", text.find(field) + field.size());
    const bool wasTrue = text.at(value) == 't';
    assets->files[fileName] = text.replace(value, wasTrue ? 4 : 5, wasTrue ? "false" : "true");
    return assets;
}

} // namespace

TEST(PlayTest, GoodSteeringWinsEveryLevelAtTheFirstAttempt) {
    const std::vector<RoundReport> rounds = Play({.rounds = LevelCount + 1});
    ASSERT_EQ(rounds.size(), LevelCount + 1u);
    for (const RoundReport& round : rounds) {
        SCOPED_TRACE(round.level);
        EXPECT_TRUE(round.won);
        EXPECT_GE(round.seconds, 20);
        EXPECT_LE(round.seconds, 60);
    }
    EXPECT_EQ(rounds.back().level, LevelCount + 1);
}

TEST(PlayTest, NeverSteeringWinsTheFirstLevelButLosesMostOfTheLaterOnes) {
    const auto wins = [](int level) {
        return Play({.level = level, .policy = Policy::Straight}).at(0).won;
    };
    EXPECT_TRUE(wins(1));
    int balance = 0;
    // The 15 levels from 6 to 20 each add or take one, so a balance of at most 0 allows 7 wins (7
    // - 8 = -1) but not 8.
    for (int level = 6; level <= LevelCount; ++level) {
        balance += wins(level) ? 1 : -1;
    }
    EXPECT_LE(balance, 0);
}

TEST(PlayTest, ARoundCanBeWonAtAnyFrameRateAndAcrossAStall) {
    for (const float rate : {15.0f, 30.0f, 144.0f}) {
        EXPECT_TRUE(Play({.level = 4, .frameSeconds = [rate](auto) { return 1 / rate; }}).at(0).won)
            << rate;
    }
    // One frame in every four seconds takes two, so some fall into the run and some into the fight.
    const auto stalling = [](std::int64_t frame) { return frame % 240 == 239 ? 2 : 1.0f / 60; };
    EXPECT_TRUE(Play({.level = 4, .frameSeconds = stalling}).at(0).won);
}

TEST(PlayTest, TheSameSeedPlaysTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        return Play({.rounds = 3, .policy = Policy::Monkey, .seed = seed});
    };
    const std::vector<RoundReport> first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

TEST(PlayTest, RandomFingersBreakNothingWhateverTheSettings) {
    for (const auto& assets : {std::make_shared<TestAssets>(),
                               WithFlipped("Configs/CoreConfig.json", "showRestartOnGameScreen"),
                               WithFlipped("Scenes/GameProd.json", "loadLevelInMenu")}) {
        Play({.rounds = 5, .policy = Policy::Monkey, .seed = 1, .assets = assets});
    }
}
