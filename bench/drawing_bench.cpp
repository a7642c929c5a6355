#include <algorithm>

#include "backends/sdl/offscreen.h"
#include "backends/sdl/sdl_device.h"
#include "bench/game_run.h"
#include "bench/measuring.h"
#include "engine/render/quality_levels.h"
#include "engine/render/rendering.h"
#include "playtest/photographer.h"
#include "playtest/player.h"

namespace bench {
namespace {

namespace Rendering = engine::Rendering;

constexpr backends::WindowSize ScreenSize{540, 960};
/// Between them they span a round, from the lobby to the fight.
constexpr int DrawnFrames = 80;
constexpr float SecondsBetweenDrawnFrames = 0.5f;

void DrawAFrame(GameRun& run) {
    Rendering::SetEnabled(true);
    // Reading the picture back waits until the driver has really drawn it.
    Rendering::CaptureScreen([](const engine::Picture&) {});
    run.Frame();
    Rendering::SetEnabled(false);
}

/// A whole frame of that level with its picture, at the tier that this machine is rated.
void DrawnFrame(benchmark::State& state) {
    const backends::Offscreen screen(ScreenSize);
    const auto plugIn = [&screen](engine::Runtime& runtime) {
        screen.PlugInto(runtime);
        runtime.Provide<engine::DeviceBackend>(
            std::make_shared<backends::SdlDevice>(screen.GetWindow().RendererName()));
        Rendering::SetEnabled(false);
    };
    GameRun run({.level = static_cast<int>(state.range()), .prepare = plugIn});
    playtest::Photographer noPictures("");
    const playtest::Player player(playtest::Policy::Skilled, 0, noPictures);
    // The driver compiles its shaders during the first picture.
    DrawAFrame(run);

    engine::DrawStatistics most;
    for ([[maybe_unused]] auto iteration : state) {
        DrawAFrame(run);
        state.PauseTiming();
        const auto [drawCalls, triangles] = Rendering::LastStatistics();
        most = {std::max(most.drawCalls, drawCalls), std::max(most.triangles, triangles)};
        run.RunFor(SecondsBetweenDrawnFrames);
        state.ResumeTiming();
    }
    state.counters["draw_calls_max"] = most.drawCalls;
    state.counters["triangles_max"] = most.triangles;
    state.SetLabel(engine::QualityLevels::Current().name);
}

// A software rasteriser works on threads of its own, which only the process's time includes.
BENCHMARK(DrawnFrame)
    ->Arg(1)
    ->Arg(20)
    ->Iterations(DrawnFrames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Apply(InMillisecondsWithMinimum);

} // namespace
} // namespace bench
