#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "check_content/level_rules.h"

namespace Pennick::Brindle::Configs {
class CoreConfig;
}
namespace engine {
class Template;
}
namespace Pennick::Glimtrail::Components {
class CRecruitPoint;
class CRunner;
} // namespace Pennick::Glimtrail::Components

namespace content {

/// Where the level's file places an object: "Levels/5.json:19: children[11] (Obstacles/Pad)".
using WhereOf = std::function<std::string(const engine::SceneObject&)>;

/// The groups of teeth that the crowd can pick up.
using PickedUp = std::vector<const Pennick::Glimtrail::Components::CRecruitPoint*>;

/// Follows the teeth from where the runner's crowd starts to the finish line at z = `finish`, as
/// fast sideways as forward, through every row of obstacles, over what a pad throws them across,
/// and with every group that they meet. Adds a mistake for each row that no tooth comes through,
/// named where `where` says its first obstacle is placed. The obstacles' shapes, their slides and
/// turns, the teeth's size, the run speed and the jump are those of the templates, the obstacles
/// and `core`. Gives the groups that some tooth of the crowd comes near enough to pick up, or
/// nothing when the level has no teeth to follow.
/// Where a pad throws the teeth over what stands beyond it, in units from the pad.
constexpr float ThrownOverFrom = 3;
constexpr float ThrownOverTo = 10;

/// What keeps the teeth that the template `pad` throws, at the run speed and on the jump of
/// `core`, from clearing the standing obstacle of the template `row` placed `beyond` the pad, as
/// teeth of the template `tooth`: the field of `core` at fault and why, or nothing when they
/// clear it.
struct ThrowFallingShort {
    std::string field;
    std::string problem;
};
std::optional<ThrowFallingShort> ThrowFallsShort(const engine::Template& pad,
                                                 const engine::Template& row, float beyond,
                                                 const engine::Template& tooth,
                                                 const Pennick::Brindle::Configs::CoreConfig& core);

std::optional<PickedUp> CheckWayThrough(const engine::SceneObject& level,
                                        const Pennick::Glimtrail::Components::CRunner& runner,
                                        float finish,
                                        const Pennick::Brindle::Configs::CoreConfig& core,
                                        const WhereOf& where, Mistakes& found);

} // namespace content
