#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

#include "app/managers/m_game.h"
#include "bench/allocations.h"
#include "bench/game_run.h"
#include "bench/idle_backend.h"
#include "bench/measuring.h"
#include "engine/assets/asset_library.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/services/screen.h"
#include "gameplay/components/c_crowd.h"
#include "gameplay/components/c_recruit.h"

namespace bench {
namespace {

using namespace Pennick::Glimtrail::Components;
using Pennick::Brindle::Managers;
using Pennick::Brindle::AppManagers::MGame;

constexpr int ObstacleCount = 40;
constexpr float FirstObstacleZ = 20;
constexpr float ObstacleSpacing = 6;
constexpr float LastObstacleZ = FirstObstacleZ + (ObstacleCount - 1) * ObstacleSpacing;
/// Enough to pass the last obstacle.
constexpr int MeasuredFrames = 36 * GameRun::FramesPerSecond;

constexpr int TeethInARow = 5;
constexpr engine::Vec2 ToothSpacing{0.56f, 0.48f};

constexpr int Finger = 0;
constexpr float SwervePixels = 60;
constexpr int FramesOfASwerve = 60;

/// Obstacles of each deadly kind line both sides of a lane that the swerving crowd just fits.
std::string Avenue() {
    struct Kind {
        const char* name;
        float x;
    };
    constexpr Kind Kinds[] = {
        {"Spinner", 4.2f}, {"Spikes2", -3.3f}, {"Slider", 3.2f}, {"Spinner", -4.2f}};
    std::string obstacles;
    for (int i = 0; i < ObstacleCount; ++i) {
        const auto [name, x] = Kinds[i % std::size(Kinds)];
        obstacles += fmt::format(R"({{"template": "Obstacles/{}", "position": [{}, 0, {}]}},)",
                                 name, x, FirstObstacleZ + static_cast<float>(i) * ObstacleSpacing);
    }
    return fmt::format(R"({{
      "LevelData": {{"jawAttackPoint": "finish/attack", "camFinalView": "finish/view", "boss": "boss"}},
      "children": [
        {{"template": "Crowd/Runner"}},
        {}
        {{"id": "finish", "template": "Finish/Finish", "position": [0, 0, 400]}},
        {{"id": "boss", "template": "Bosses/Cake", "position": [0, 0, 411]}}
      ]
    }})",
                       obstacles);
}

/// Adds rows behind the teeth that the crowd starts with.
void Grow(CCrowd& crowd, int teeth) {
    const auto tooth = engine::LoadAsset<engine::Template>("Crowd/Tooth");
    for (int i = 0; crowd.Recruits.Count() < teeth; ++i) {
        const engine::Vec2 place =
            engine::Vec2(i % TeethInARow - TeethInARow / 2, -1 - i / TeethInARow) * ToothSpacing;
        crowd.Recruits.Add(
            tooth->Instantiate({place.x, 0, place.y}, engine::Quat()).GetComponent<CRecruit>());
    }
}

void MeasureRunning(benchmark::State& state, const std::function<void(engine::Runtime&)>& prepare) {
    const int teeth = static_cast<int>(state.range());
    GameRun run({.levelJson = Avenue(), .prepare = prepare});
    const engine::Ref crowd(engine::Scene::Current().FindComponent<CCrowd>());
    Grow(*crowd, teeth);
    Managers::Resolve<MGame>()->LaunchRound();
    run.RunFor(2);

    const engine::Vec2 thumb = engine::Screen::Size() * engine::Vec2(0.5f, 0.2f);
    engine::InputFeed::FingerDown(Finger, thumb);
    run.Frame();
    int frame = 0;
    const auto steerForAFrame = [&] {
        const float phase =
            2 * std::numbers::pi_v<float> * static_cast<float>(frame++) / FramesOfASwerve;
        engine::InputFeed::FingerMove(Finger,
                                      thumb + engine::Vec2(std::cos(phase) * SwervePixels, 0));
        run.Frame();
    };
    // The teeth fall into their run, and the hint on the screen fades.
    while (frame < 2 * FramesOfASwerve) {
        steerForAFrame();
    }

    const std::int64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        steerForAFrame();
    }
    const std::int64_t allocations = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);

    if (crowd->Recruits.Count() != teeth || crowd->GetTransform().Position().z < LastObstacleZ) {
        throw std::runtime_error("the crowd did not pass all the obstacles unharmed");
    }
}

/// A whole frame but for its drawing, with that many teeth running and steering.
void RunningFrame(benchmark::State& state) {
    MeasureRunning(state, nullptr);
    if (state.counters["allocations"] > 0) {
        throw std::runtime_error("a steady running frame allocates");
    }
}

/// The same, and everything up to the draw calls: culling, batching and the interface's meshes.
/// It allocates when more of one model is in view than ever before.
void RunningFrameWithDrawCalls(benchmark::State& state) {
    MeasureRunning(state, [](engine::Runtime& runtime) {
        runtime.Provide<engine::RenderBackend>(std::make_shared<IdleBackend>());
    });
}

BENCHMARK(RunningFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(MeasuredFrames)
    ->Apply(InMillisecondsWithMinimum);
BENCHMARK(RunningFrameWithDrawCalls)
    ->Arg(100)
    ->Iterations(MeasuredFrames)
    ->Apply(InMillisecondsWithMinimum);

} // namespace
} // namespace bench
