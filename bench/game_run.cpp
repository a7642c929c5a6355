/*
 * Drives the whole game for a benchmark, one fixed step at a time. The constructor prepares the
 * runtime, hooks the log, starts the game and runs it into the lobby. RunFor and RunUntil both
 * advance through Frame, which is where an error kept by the log hook comes out as an exception.
 */
#include "bench/game_run.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

#include "app/app_core.h"
#include "backends/posix/system.h"
#include "engine/assets/asset_source.h"
#include "engine/core/log.h"
#include "engine/reactive/event.h"
#include "engine/services/key_value_store.h"
#include "game/game.h"

namespace bench {
namespace {

// Comes to 7200 frames; RunUntil asks its condition before it compares, so one that comes true in
// the last of them still counts.
constexpr int PatienceFrames = 120 * GameRun::FramesPerSecond;
/// Long enough for the loader to go and the lobby to open.
constexpr float SettlingSeconds = 3;

// Covers the calling thread alone: work that a frame hands to other threads is missing from the
// figure.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

AssetsWithLevel::AssetsWithLevel(const RunSettings& settings)
    : FolderAssetSource(backends::FindAssetFolder()),
      _fileName(fmt::format("Levels/{}.json", settings.level)),
      _json(settings.levelJson) {}

std::optional<std::string> AssetsWithLevel::Read(const std::string& fileName) const {
    return fileName == _fileName && !_json.empty() ? _json : FolderAssetSource::Read(fileName);
}

GameRun::GameRun(const RunSettings& settings)
    : _runtime({.assets = std::make_shared<AssetsWithLevel>(settings)}) {
    if (settings.prepare) {
        settings.prepare(_runtime);
    }
    // Hooked before the game starts, so that errors of the start count too. The first error is
    // kept, and later ones do not overwrite it.
    engine::Log::Hook().Add([this](const engine::LogMessage& message) {
        const bool isError =
            message.type == engine::LogType::Error || message.type == engine::LogType::Exception;
        if (isError && _firstError.empty()) {
            _firstError = message.Summary();
        }
    });
    // The stored level counts from 0: level 20 is kept as 19.
    engine::KeyValueStore::Current().SetInt("Level", settings.level - 1);
    game::Start(_runtime);
    _longestStartFrameSeconds = RunUntil(
        "the lobby", [] { return Pennick::Brindle::AppCore::AppCore::AppInitialized().Value(); });
    RunFor(SettlingSeconds);
}

void GameRun::Frame() {
    _runtime.Frame(1.0f / FramesPerSecond);
    // The error is not cleared, so every later frame throws it again.
    if (!_firstError.empty()) {
        throw std::runtime_error(_firstError);
    }
}

void GameRun::RunFor(float seconds) {
    // A part of a frame is cut off: 0.5 seconds make 30 frames, 0.99 make 59.
    for (int left = static_cast<int>(seconds * FramesPerSecond); left > 0; --left) {
        Frame();
    }
}

// If the condition holds at once, no frame runs, the result is 0 and the last frame's time stays
// as it was.
double GameRun::RunUntil(std::string_view what, const std::function<bool()>& done) {
    double longest = 0;
    for (int frames = 0; !done(); ++frames) {
        if (frames == PatienceFrames) {
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        }
        const double start = ThreadSeconds();
        Frame();
        _lastFrameSeconds = ThreadSeconds() - start;
        longest = std::max(longest, _lastFrameSeconds);
    }
    return longest;
}

} // namespace bench
