#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pennick::Brindle::Configs {
class CoreConfig;
}

namespace engine {
class AssetNode;
class AssetSource;
class SceneObject;
} // namespace engine

namespace content {

/// One line for each: the file, the line and the place, and what is wrong.
using Mistakes = std::vector<std::string>;

/// Units that two places may differ by and still count as one.
constexpr float Tolerance = 0.05f;
/// Degrees that a piece of road may be turned by and still count as straight.
constexpr float TurnTolerance = 0.5f;
/// The height of the road's surface: where the teeth run, and where a jump brings them down.
constexpr float SurfaceHeight = 0;
/// How far behind the runner the road must begin, so that the first view shows no edge.
constexpr float RoadBehindRunner = 10;
/// Where a boss stands beyond the finish line, in the middle of the arena.
constexpr float BossBeyondFinish = 11;
/// The stretch before the finish that must hold nothing deadly.
constexpr float SafeBeforeFinish = 20;
/// How far beyond a pad the teeth in the air come down, and pick nobody up before that, where
/// the run speed is unknown; else as far as it takes them while they are thrown, and then this
/// much further, for them to be down among the crowd.
constexpr float PadFlight = 16;
constexpr float PadLandingRoom = 2;

/// Whether the object and all above it are switched on, so that its components take part.
bool IsSwitchedOn(const engine::SceneObject& object);

/// Whether the template of that path, such as "Crowd/Runner", has a mistake of its own.
using IsBroken = std::function<bool(std::string_view path)>;

/// A standing obstacle that a level places beyond a pad, in its way, for the pad to throw the
/// teeth over: the templates of both, how far beyond the pad, and where the level places it.
struct ThrowAsked {
    std::string pad;
    std::string row;
    float beyond = 0;
    std::string where;
};

/// A mistake of a level that it makes by a setting that it is measured against, such as the
/// road's borders in the runner's template or the run speed: the setting's asset, such as
/// "Crowd/Runner", the field in it, such as {"CRunner"}, the level's file, and its line; and the
/// template that the level places where the mistake is made, such as "Recruits/Seven", if any.
struct SettingMistake {
    std::string asset;
    std::vector<std::string> field;
    std::string level;
    std::string mistake;
    std::string placedFrom = {};
};

/// What a level asks of the settings, and the mistakes that follow from them: the rows that no
/// tooth comes through, followed at the run speed and on the jump, and the mistakes that it makes
/// by a setting, which are the setting's when most levels make them alike.
struct AskedOfSettings {
    std::vector<ThrowAsked> throws;
    Mistakes waysThrough;
    std::vector<SettingMistake> bySetting;
};

/// Checks the rules of docs/content.md on the tree of a level, outside the scene, whose file `root`
/// is; a mistake within a template that it places is named in the template's file, read from
/// `assets`. Adds a mistake for each object that breaks one. A runner from a broken template is
/// no measure of the road: what is measured from it is checked once its template is mended. The
/// way through the obstacles is followed at the run speed and with the jump of `core`, unless it
/// is null, and its mistakes go to `asked`, with the throws that the level asks of the pads.
void CheckLevel(const engine::AssetSource& assets, const engine::SceneObject& level,
                const engine::AssetNode& root, const IsBroken& isBroken,
                const Pennick::Brindle::Configs::CoreConfig* core, Mistakes& found,
                AskedOfSettings& asked);

} // namespace content
