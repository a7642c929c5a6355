#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/asset_source.h"
#include "engine/core/runtime.h"

namespace bench {

struct RunSettings {
    /// From 1.
    int level = 1;
    /// Takes the place of that level's file; may be empty.
    std::string levelJson;
    /// Gives the new run its screen and back ends; may be empty.
    std::function<void(engine::Runtime&)> prepare;
};

/// The shipped assets, with the level of the settings in place of its file.
class AssetsWithLevel : public engine::FolderAssetSource {
public:
    explicit AssetsWithLevel(const RunSettings& settings);

    std::optional<std::string> Read(const std::string& fileName) const override;

private:
    std::string _fileName;
    std::string _json;
};

/// The shipped game on a simulated clock, from its lobby on. An error in its log is thrown at the
/// end of that frame, as std::runtime_error.
class GameRun {
public:
    static constexpr int FramesPerSecond = 60;

    explicit GameRun(const RunSettings& settings = {});

    void Frame();
    void RunFor(float seconds);
    /// Returns the longest frame on the way, in seconds of processor time: unlike the clock on the
    /// wall, they leave out what else the machine was doing. Throws std::runtime_error, naming
    /// `what`, after two minutes of game time.
    double RunUntil(std::string_view what, const std::function<bool()>& done);
    /// The processor time of the last frame of RunUntil.
    double LastFrameSeconds() const { return _lastFrameSeconds; }
    /// That of the longest frame behind the loader.
    double LongestStartFrameSeconds() const { return _longestStartFrameSeconds; }

private:
    double _lastFrameSeconds = 0;
    double _longestStartFrameSeconds = 0;
    std::string _firstError;
    engine::Runtime _runtime;
};

} // namespace bench
