#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_source.h"
#include "engine/render/rendering.h"

namespace engine {
class Runtime;
}

namespace playtest {

enum class Policy {
    /// Steers for recruits and around obstacles.
    Skilled,
    /// Holds, and never steers.
    Straight,
    /// Taps, drags and presses back at random, and plays on in between.
    Monkey,
};

struct Settings {
    int rounds = 1;
    /// From 1; nothing plays the saved one.
    std::optional<int> level;
    Policy policy = Policy::Skilled;
    std::uint64_t seed = 0;
    std::shared_ptr<const engine::AssetSource> assets;
    /// Empty keeps the progress in memory.
    std::string saveFolder;
    /// Where pictures go; empty takes none.
    std::string shotFolder;
    /// Gives the new run its screen and back ends; may be empty.
    std::function<void(engine::Runtime&)> prepare;
    /// How long the frame of that number takes.
    std::function<float(std::int64_t frame)> frameSeconds = [](std::int64_t) { return 1.0f / 60; };
    /// Asked before each frame: true ends the run there, as if the game had quit. May be empty.
    std::function<bool()> stopRequested;
};

struct RoundReport {
    int round = 0;
    /// From 1.
    int level = 0;
    bool won = false;
    /// At the finish line; 0 when nobody got there.
    int teeth = 0;
    /// What the boss had left when the round was decided: 0 after a win, its full health when
    /// nobody reached the finish.
    int bossHealth = 0;
    /// Of game time, from the launch to the result.
    double seconds = 0;
    int money = 0;
    int objects = 0;

    bool operator==(const RoundReport&) const = default;
};

struct Outcome {
    /// The errors and exceptions that reached the log hook.
    int errors = 0;
    /// Why the rounds were not all played; empty when they were.
    std::string failure;
    /// The most of each in any frame that was drawn.
    engine::DrawStatistics mostDrawn;
};

/// Boots the game on a simulated clock and plays it through touches and keys. `report` hears of
/// each round when the game is back in the lobby; errors go to standard error. Holds the save
/// folder while it plays, and throws std::runtime_error, saying so, where another game holds it.
Outcome Run(const Settings& settings, const std::function<void(const RoundReport&)>& report);

} // namespace playtest
