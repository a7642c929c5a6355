#include "check_content/way_through.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app/configs/core_config.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "gameplay/components/c_crowd.h"
#include "gameplay/components/c_obstacle.h"
#include "gameplay/components/c_recruit.h"
#include "gameplay/components/c_recruit_point.h"
#include "gameplay/components/c_runner.h"
#include "gameplay/systems/cs_obstacles.h"

namespace content {
namespace {

using engine::Include;
using engine::SceneObject;
using engine::Solid;
using engine::Vec3;
using namespace Pennick::Glimtrail::Components;
using Pennick::Glimtrail::Systems::CSObstacles;

/// How far the teeth go between two looks at the road; they go as far sideways at most.
constexpr float Step = 0.05f;
/// Narrower than this, a gap is no gap: touching an obstacle counts.
constexpr float Hair = 1e-4f;
/// Where a slider or a turning obstacle is looked at, over its travel or over its own cycle.
constexpr int SlideSteps = 16;
constexpr int TurnSteps = 128;
/// How many of its quickest turns a cycle of several is sought within; past that, turns that
/// never quite come round together are taken as a cycle of that many.
constexpr int TurnsSought = 64;
/// How near a whole number of its turns a cycle must come to count as one.
constexpr float Round = 1e-3f;
/// The corners of the polygon that stands for a tooth's round outline.
constexpr int RoundCorners = 16;
/// The moments of a moving obstacle's cycle that the teeth may come to it at, for each of its
/// quickest turns or slides within it: the round starts when the player first touches the
/// screen, while the obstacles move from the level's start, and the crowd may stop and wait.
constexpr int Phases = 32;
/// At most, for movers whose cycles come round together only after many turns.
constexpr int MostPhases = 256;
/// The share of its quickest turn or slide that a mover may make between two looks at it: one
/// that moves further while the teeth go a step is looked at in between too, so that it is not
/// seen only where a strobe would see it.
constexpr float ShareLookedAt = 1.0f / TurnSteps;

/// Closed stretches of x, in order and apart.
using Stretches = std::vector<std::pair<float, float>>;

Stretches Joined(Stretches stretches) {
    std::ranges::sort(stretches);
    Stretches joined;
    for (const auto& [from, to] : stretches) {
        if (!joined.empty() && from <= joined.back().second) {
            joined.back().second = std::max(joined.back().second, to);
        } else {
            joined.emplace_back(from, to);
        }
    }
    return joined;
}

Stretches Common(const Stretches& a, const Stretches& b) {
    Stretches common;
    for (const auto& [aFrom, aTo] : a) {
        for (const auto& [bFrom, bTo] : b) {
            const float from = std::max(aFrom, bFrom);
            const float to = std::min(aTo, bTo);
            if (from <= to) {
                common.emplace_back(from, to);
            }
        }
    }
    return Joined(std::move(common));
}

/// What is left of `road` beside the closed stretches `taken`, in gaps wider than a hair.
Stretches Beside(const std::pair<float, float>& road, const Stretches& taken) {
    Stretches left;
    float from = road.first;
    for (const auto& [takenFrom, takenTo] : taken) {
        if (takenFrom - from > Hair) {
            left.emplace_back(from, std::min(takenFrom, road.second));
        }
        from = std::max(from, takenTo);
    }
    if (road.second - from > Hair) {
        left.emplace_back(from, road.second);
    }
    return left;
}

/// Where teeth that were in `stretches` can be a step further on.
Stretches Spread(Stretches stretches, const std::pair<float, float>& road) {
    for (auto& [from, to] : stretches) {
        from = std::max(road.first, from - Step);
        to = std::min(road.second, to + Step);
    }
    return Joined(std::move(stretches));
}

/// What a collider keeps a tooth's centre out of, seen from above: its outline grown by the
/// tooth's, and the heights that it takes up.
struct Footprint {
    Solid solid;
    std::vector<glm::vec2> outline;
    float nearZ = 0;
    float farZ = 0;
    float low = 0;
    float high = 0;

    /// Sets how far along z the outline reaches.
    void MeasureAlong() {
        const auto [nearest, farthest] =
            std::ranges::minmax(outline | std::views::transform(&glm::vec2::y));
        nearZ = nearest;
        farZ = farthest;
    }

    /// The x that the outline covers at z, if it reaches there.
    std::optional<std::pair<float, float>> Across(float z) const {
        if (z < nearZ || z > farZ) {
            return std::nullopt;
        }
        std::optional<std::pair<float, float>> across;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const glm::vec2 a = outline[i];
            const glm::vec2 b = outline[(i + 1) % outline.size()];
            if ((a.y - z) * (b.y - z) > 0 || a.y == b.y) {
                continue;
            }
            const float x = a.x + (z - a.y) / (b.y - a.y) * (b.x - a.x);
            across = across ? std::pair(std::min(across->first, x), std::max(across->second, x))
                            : std::pair(x, x);
        }
        return across;
    }
};

/// The convex hull of the points, in order round it.
std::vector<glm::vec2> Hull(std::vector<glm::vec2> points) {
    std::ranges::sort(points,
                      [](glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    const auto turn = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) {
            --k;
        }
        hull[k++] = points[i - 1];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

Footprint FootprintOf(const Solid& solid, float toothRadius) {
    const glm::mat3 axes = glm::mat3_cast(solid.rotation);
    const float grown = solid.radius + toothRadius;
    std::vector<glm::vec2> points;
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            for (const float sz : {-1.0f, 1.0f}) {
                const Vec3 corner = solid.center + axes * (solid.extents * Vec3(sx, sy, sz));
                for (int k = 0; k < RoundCorners; ++k) {
                    const float angle = 2 * std::numbers::pi_v<float> * k / RoundCorners;
                    points.emplace_back(corner.x + grown * std::cos(angle),
                                        corner.z + grown * std::sin(angle));
                }
            }
        }
    }
    Footprint print{solid, Hull(std::move(points))};
    const engine::Bounds bounds = solid.WorldBounds();
    print.MeasureAlong();
    print.low = bounds.Min().y;
    print.high = bounds.Max().y;
    return print;
}

/// A tooth: how far it reaches round its middle, and the heights that it takes up on the road. It
/// is round, so that it reaches less far at a height away from its middle.
struct Tooth {
    float radius = 0;
    float low = 0;
    float high = 0;

    /// How far it reaches across at the height nearest its middle of the stretch from `low` to
    /// `high`, when it is `lift` above the road; nothing when it does not reach that stretch.
    std::optional<float> ReachBeside(float from, float to, float lift) const {
        const float half = (high - low) / 2;
        const float middle = low + half + lift;
        const float off = std::max({0.0f, from - middle, middle - to});
        if (off > half) {
            return std::nullopt;
        }
        return half > 0 ? radius * std::sqrt(1 - (off / half) * (off / half)) : radius;
    }
};

std::optional<Tooth> ToothOf(const CRecruit& recruit) {
    const Vec3 at = recruit.GetTransform().Position();
    std::optional<Tooth> tooth;
    for (const auto* collider :
         recruit.GetSceneObject().GetComponentsInChildren<engine::Collider>(Include::Inactive)) {
        const engine::Bounds bounds = collider->WorldBounds();
        const float radius = std::max({at.x - bounds.Min().x, bounds.Max().x - at.x,
                                       at.z - bounds.Min().z, bounds.Max().z - at.z});
        const float low = bounds.Min().y - at.y;
        const float high = bounds.Max().y - at.y;
        tooth = tooth ? Tooth{std::max(tooth->radius, radius), std::min(tooth->low, low),
                              std::max(tooth->high, high)}
                      : Tooth{radius, low, high};
    }
    return tooth;
}

/// Where a collider would be were its obstacle moved by `offset` and turned about its own
/// place from `from` to `to`.
Solid Moved(Solid solid, const Vec3& pivot, const Vec3& offset, const engine::Quat& from,
            const engine::Quat& to) {
    const engine::Quat turn = to * glm::inverse(from);
    solid.center = pivot + offset + turn * (solid.center - pivot);
    solid.rotation = turn * solid.rotation;
    return solid;
}

/// How an obstacle moves in the round, as its tween moves it.
struct Motion {
    enum class Kind { Stands, Slides, Turns } kind = Kind::Stands;
    /// A slider's travel, and the seconds that it takes one way.
    Vec3 along{0};
    float moveTime = 0;
    /// A turner's angles at the start and after each turn's seconds.
    Vec3 start{0};
    Vec3 turnTo{0};
    Vec3 pivot{0};

    /// The seconds after which it moves as it did from the start, and those of its quickest
    /// part: a slide there and back, or a whole turn about one axis.
    float cycle = 0;
    float quickest = 0;
};

/// The least span of seconds that holds a whole number of both `a` and `b`, or else as many of
/// the longer as are sought.
float CommonCycle(float a, float b) {
    const float longer = std::max(a, b);
    const float shorter = std::min(a, b);
    if (shorter <= 0) {
        return longer;
    }
    for (int times = 1; times <= TurnsSought; ++times) {
        const float span = longer * static_cast<float>(times);
        const float turns = span / shorter;
        if (std::abs(turns - std::round(turns)) <= Round * turns) {
            return span;
        }
    }
    return longer * TurnsSought;
}

/// The seconds of a whole turn about each axis that turns by `degrees` a second, the shortest
/// first; none for an axis that does not turn.
std::vector<float> TurnSeconds(const Vec3& degreesPerSecond) {
    std::vector<float> turns;
    for (int axis = 0; axis < 3; ++axis) {
        if (const float rate = std::abs(degreesPerSecond[axis]); rate > 0) {
            turns.push_back(360 / rate);
        }
    }
    std::ranges::sort(turns);
    return turns;
}

/// The x that the footprints keep a tooth at height `lift` out of at z.
Stretches Covered(const std::vector<Footprint>& prints, float z, float lift, const Tooth& tooth) {
    Stretches covered;
    for (const Footprint& print : prints) {
        const auto reach = tooth.ReachBeside(print.low, print.high, lift);
        if (!reach) {
            continue;
        }
        // Above or below its middle, a tooth grazes less of the obstacle.
        const auto across = *reach < tooth.radius - Hair
                                ? FootprintOf(print.solid, *reach).Across(z)
                                : print.Across(z);
        if (across) {
            covered.push_back(*across);
        }
    }
    return Joined(std::move(covered));
}

/// An obstacle as the teeth meet it: its footprints at each moment of its slide or its turn.
struct Obstacle {
    const CObstacle* component = nullptr;
    std::vector<std::vector<Footprint>> moments;
    float nearZ = 0;
    float farZ = 0;
    Motion motion;

    bool Reaches(float z) const { return z >= nearZ && z <= farZ; }

    bool Moves() const { return motion.kind != Motion::Kind::Stands; }

    /// Its footprints `seconds` after it began to move, from those where it began.
    std::vector<Footprint> At(float seconds, const Tooth& tooth) const {
        std::vector<Footprint> prints = moments.front();
        if (motion.kind == Motion::Kind::Slides) {
            // Back and forth, evenly.
            const float legs = std::fmod(seconds / motion.moveTime, 2.0f);
            const Vec3 offset = motion.along * (legs <= 1 ? legs : 2 - legs);
            for (Footprint& print : prints) {
                print.solid.center += offset;
                for (glm::vec2& point : print.outline) {
                    point += glm::vec2(offset.x, offset.z);
                }
                print.nearZ += offset.z;
                print.farZ += offset.z;
            }
        } else if (motion.kind == Motion::Kind::Turns) {
            const engine::Quat from = engine::FromEuler(motion.start);
            const engine::Quat to =
                engine::FromEuler(motion.start + (motion.turnTo - motion.start) *
                                                     (seconds / CSObstacles::RotationSeconds));
            const engine::Quat turn = to * glm::inverse(from);
            const bool aboutUp = std::abs(turn.x) < Hair && std::abs(turn.z) < Hair;
            for (Footprint& print : prints) {
                const Solid solid = Moved(print.solid, motion.pivot, Vec3(0), from, to);
                if (!aboutUp) {
                    print = FootprintOf(solid, tooth.radius);
                    continue;
                }
                // Turned about the upright, its outline turns with it.
                print.solid = solid;
                for (glm::vec2& point : print.outline) {
                    const Vec3 turned =
                        motion.pivot + turn * (Vec3(point.x, 0, point.y) - motion.pivot);
                    point = {turned.x, turned.z};
                }
                print.MeasureAlong();
            }
        }
        return prints;
    }

    /// The x that it keeps a tooth on the road out of at z at some moment from `seconds` after it
    /// began to move to `span` later, while the tooth is there.
    Stretches KeepsAt(float z, const Tooth& tooth, float seconds, float span) const {
        const int looks = std::clamp(
            static_cast<int>(std::ceil(span / (motion.quickest * ShareLookedAt))), 1, TurnSteps);
        Stretches covered;
        for (int look = 0; look < looks; ++look) {
            const Stretches now = Covered(
                At(seconds + span * static_cast<float>(look) / static_cast<float>(looks), tooth), z,
                0, tooth);
            covered.insert(covered.end(), now.begin(), now.end());
        }
        return Joined(std::move(covered));
    }

    /// The x that it keeps a tooth at height `lift` out of at z, whatever the moment.
    Stretches Keeps(float z, float lift, const Tooth& tooth) const {
        std::optional<Stretches> always;
        for (const auto& moment : moments) {
            Stretches now = Covered(moment, z, lift, tooth);
            always = always ? Common(*always, now) : std::move(now);
            if (always->empty()) {
                break;
            }
        }
        return always.value_or(Stretches{});
    }
};

Obstacle Meet(const CObstacle& obstacle, const Tooth& tooth) {
    Obstacle met{&obstacle};
    const engine::Transform& transform = obstacle.GetTransform();
    std::vector<Solid> solids;
    // Its contacts are those of its first child and what is below that; a collider switched off
    // touches nothing.
    if (transform.ChildCount() > 0) {
        for (const auto* collider :
             transform.Child(0).GetSceneObject().GetComponentsInChildren<engine::Collider>()) {
            if (collider->IsEnabled()) {
                solids.push_back(collider->WorldSolid());
            }
        }
    }
    const Vec3 pivot = transform.Position();
    const engine::Quat rotation = transform.Rotation();
    const auto addMoment = [&](const Vec3& offset, const engine::Quat& turned) {
        std::vector<Footprint>& moment = met.moments.emplace_back();
        for (const Solid& solid : solids) {
            moment.push_back(
                FootprintOf(Moved(solid, pivot, offset, rotation, turned), tooth.radius));
        }
    };
    // The angles that a turning obstacle starts from, as its turn takes them.
    const Vec3 start = engine::Tweens::SpinStartAngles(transform);
    if (obstacle.obstacleType == ObstacleType::Moving && obstacle.moveOffset != 0) {
        const engine::Transform* parent = transform.Parent();
        const Vec3 along =
            parent != nullptr
                ? Vec3(parent->WorldMatrix() * glm::vec4(obstacle.moveOffset, 0, 0, 0))
                : Vec3(obstacle.moveOffset, 0, 0);
        for (int step = 0; step <= SlideSteps; ++step) {
            addMoment(along * (static_cast<float>(step) / SlideSteps), rotation);
        }
        if (obstacle.moveTime > 0) {
            met.motion = {Motion::Kind::Slides, along, obstacle.moveTime};
            met.motion.cycle = met.motion.quickest = 2 * obstacle.moveTime;
        }
    } else if (const std::vector<float> turns =
                   TurnSeconds((obstacle.rotateVector - start) / CSObstacles::RotationSeconds);
               obstacle.obstacleType == ObstacleType::Rotating && !turns.empty()) {
        // Over its own cycle, as slowly or as fast as it turns.
        float cycle = turns.front();
        for (const float turn : turns) {
            cycle = CommonCycle(cycle, turn);
        }
        met.motion.cycle = cycle;
        met.motion.quickest = turns.front();
        for (int step = 0; step < TurnSteps; ++step) {
            const float seconds = cycle * static_cast<float>(step) / TurnSteps;
            addMoment(Vec3(0),
                      engine::FromEuler(start + (obstacle.rotateVector - start) *
                                                    (seconds / CSObstacles::RotationSeconds)));
        }
        met.motion.kind = Motion::Kind::Turns;
        met.motion.start = start;
        met.motion.turnTo = obstacle.rotateVector;
        met.motion.pivot = pivot;
    } else {
        addMoment(Vec3(0), rotation);
    }
    bool first = true;
    for (const auto& moment : met.moments) {
        for (const Footprint& print : moment) {
            met.nearZ = first ? print.nearZ : std::min(met.nearZ, print.nearZ);
            met.farZ = first ? print.farZ : std::max(met.farZ, print.farZ);
            first = false;
        }
    }
    if (first) {
        met.nearZ = met.farZ = pivot.z;
    }
    return met;
}

/// The obstacles of a list in order along z that reach where the teeth are, as they go on: each
/// is taken in and let go once, so that going through a level costs in step with its length.
class Nearby {
public:
    explicit Nearby(const std::vector<Obstacle>& all) : _all(all) {}

    /// Those that reach z, which only grows.
    const std::vector<const Obstacle*>& At(float z) {
        for (; _next < _all.size() && _all[_next].nearZ <= z; ++_next) {
            _near.push_back(&_all[_next]);
        }
        std::erase_if(_near, [z](const Obstacle* obstacle) { return obstacle->farZ < z; });
        return _near;
    }

    /// Those beyond, in order along z.
    std::span<const Obstacle> Beyond() const { return std::span(_all).subspan(_next); }

private:
    const std::vector<Obstacle>& _all;
    std::size_t _next = 0;
    std::vector<const Obstacle*> _near;
};

/// Teeth that a pad has thrown: where they can be, and where they left the ground.
struct Flight {
    const Obstacle* pad = nullptr;
    float from = 0;
    Stretches teeth;
};

/// "children[13] (Obstacles/Spikes3) at line 21", of "Levels/5.json:21: children[13] (...)".
std::string AlsoAt(const std::string& where) {
    const std::size_t file = where.find(':');
    const std::size_t line = file != std::string::npos ? where.find(": ", file + 1) : file;
    if (line == std::string::npos) {
        return where;
    }
    return fmt::format("{} at line {}", where.substr(line + 2),
                       where.substr(file + 1, line - file - 1));
}

std::string Number(float value) {
    return fmt::format("{:g}", std::round(value * 100) / 100 + 0.0f);
}

class Course {
public:
    Course(const SceneObject& level, const CRunner& runner, float finish,
           const Pennick::Brindle::Configs::CoreConfig& core, const Tooth& tooth)
        : _finish(finish),
          _tooth(tooth),
          _road(runner.leftRoadBorder + tooth.radius, runner.rightRoadBorder - tooth.radius),
          _flight(core.speed * CSObstacles::JumpSeconds),
          _lateTakeOff(core.speed * engine::Time::FixedDelta),
          _jumpHeight(core.jumpHeight),
          _speed(core.speed) {
        for (const CObstacle* obstacle :
             level.GetComponentsInChildren<CObstacle>(Include::Inactive)) {
            if (IsSwitchedOn(obstacle->GetSceneObject())) {
                (obstacle->obstacleType == ObstacleType::Jumping ? _pads : _deadly)
                    .push_back(Meet(*obstacle, tooth));
            }
        }
        for (const CRecruit* recruit : level.GetComponentsInChildren<CRecruit>()) {
            const Vec3 at = recruit->GetTransform().Position();
            const bool starts =
                recruit->GetSceneObject().GetComponentInParents<CRunner>() == &runner;
            const CRecruitPoint* group =
                recruit->GetSceneObject().GetComponentInParents<CRecruitPoint>();
            if (starts) {
                _starts.emplace_back(at.z, at.x);
            } else if (group != nullptr) {
                _waiting.push_back({group, at.z, at.x});
                _groups[group].push_back(at.x);
            }
        }
        std::ranges::sort(_starts);
        std::ranges::sort(_waiting, {}, &Waiting::z);
        std::ranges::sort(_deadly, {}, &Obstacle::nearZ);
        std::ranges::sort(_pads, {}, &Obstacle::nearZ);
    }

    /// The groups that the crowd picks up on the way, or nothing when it cannot be followed.
    std::optional<PickedUp> Follow(const WhereOf& where, Mistakes& found) {
        if (_starts.empty() || _road.first > _road.second) {
            return std::nullopt;
        }
        const float begin = _starts.front().first;
        const float lastStart = _starts.back().first;
        Stretches ground;
        // Among moving obstacles, where the teeth can be for each moment of the obstacles' cycle
        // that the crowd may have set out at; `ground` is then where they can be at any.
        std::vector<Stretches> phases;
        Cycle cycle;
        std::vector<Flight> flights;
        std::size_t started = 0;
        PickedUp joined;
        std::set<const CRecruitPoint*> joinedOnes;
        float skipUntil = begin - 1;
        const int steps = static_cast<int>(std::ceil((_finish - begin) / Step));
        Nearby deadly(_deadly);
        Nearby pads(_pads);
        std::size_t waiting = 0;
        for (int step = 0; step <= steps; ++step) {
            const float z = begin + static_cast<float>(step) * Step;
            _near = deadly.At(z);
            _nearPads = pads.At(z);
            _beyond = deadly.Beyond();
            for (; waiting < _waiting.size() && _waiting[waiting].z < z - 2 * _tooth.radius;
                 ++waiting) {
            }
            _nearWaiting = std::span(_waiting).subspan(waiting);
            ground = Spread(std::move(ground), _road);
            for (Stretches& phase : phases) {
                phase = Spread(std::move(phase), _road);
            }
            for (Flight& flight : flights) {
                flight.teeth = Spread(std::move(flight.teeth), _road);
            }
            if (std::ranges::none_of(_near, [z](const Obstacle* obstacle) {
                    return obstacle->Moves() && obstacle->Reaches(z);
                })) {
                phases.clear();
            } else if (phases.empty()) {
                cycle = CycleFrom(z);
                phases.assign(static_cast<std::size_t>(cycle.moments), ground);
            }
            const auto arrive = [&](Stretches teeth) {
                for (Stretches& phase : phases) {
                    phase.insert(phase.end(), teeth.begin(), teeth.end());
                    phase = Joined(std::move(phase));
                }
                ground.insert(ground.end(), teeth.begin(), teeth.end());
                ground = Joined(std::move(ground));
            };
            Stretches starting;
            for (; started < _starts.size() && _starts[started].first <= z; ++started) {
                starting.emplace_back(_starts[started].second, _starts[started].second);
            }
            arrive(std::move(starting));
            arrive(Join(z, ground, joined, joinedOnes));
            Throw(z, ground, flights);
            arrive(Land(z, flights));
            if (phases.empty()) {
                ground = Common(ground, Free(z, 0));
            } else {
                ground.clear();
                for (std::size_t phase = 0; phase < phases.size(); ++phase) {
                    const float seconds = cycle.seconds * static_cast<float>(phase) /
                                              static_cast<float>(cycle.moments) +
                                          (z - begin) / _speed;
                    phases[phase] = Common(phases[phase], Free(z, 0, seconds));
                    ground.insert(ground.end(), phases[phase].begin(), phases[phase].end());
                }
                ground = Joined(std::move(ground));
            }
            for (Flight& flight : flights) {
                flight.teeth = Common(flight.teeth, Free(z, Lift(flight, z)));
            }
            const bool through =
                !ground.empty() || std::ranges::any_of(flights, [](const Flight& flight) {
                    return !flight.teeth.empty();
                });
            if (through || z < lastStart || z <= skipUntil) {
                if (!through && z <= skipUntil) {
                    ground = Free(z, 0);
                    phases.clear();
                }
                continue;
            }
            skipUntil = Name(z, where, found);
            ground = Free(z, 0);
            phases.clear();
            flights.clear();
        }
        return joined;
    }

private:
    /// Where a tooth's middle can be at z, at a height of `lift` above the road: whatever the
    /// moving obstacles' moment, or while a tooth on the road goes a step there from `seconds`
    /// after they began to move.
    Stretches Free(float z, float lift, std::optional<float> seconds = std::nullopt) const {
        Stretches taken;
        for (const Obstacle* near : _near) {
            if (const Obstacle& obstacle = *near; obstacle.Reaches(z)) {
                const Stretches keeps = seconds && obstacle.Moves()
                                            ? obstacle.KeepsAt(z, _tooth, *seconds, Step / _speed)
                                            : obstacle.Keeps(z, lift, _tooth);
                taken.insert(taken.end(), keeps.begin(), keeps.end());
            }
        }
        return Beside(_road, Joined(std::move(taken)));
    }

    /// The seconds after which the moving obstacles that the teeth meet one after another from z
    /// on move together as they did, and how many moments of it the teeth are followed from: as
    /// many for each turn or slide of the quickest of them.
    struct Cycle {
        float seconds = 0;
        int moments = Phases;
    };

    Cycle CycleFrom(float z) const {
        float cycle = 0;
        float quickest = 0;
        float end = z;
        const auto meet = [&](const Obstacle& obstacle) {
            if (obstacle.Moves() && obstacle.farZ >= z) {
                cycle = CommonCycle(cycle, obstacle.motion.cycle);
                quickest = quickest > 0 ? std::min(quickest, obstacle.motion.quickest)
                                        : obstacle.motion.quickest;
                end = std::max(end, obstacle.farZ);
            }
        };
        for (const Obstacle* obstacle : _near) {
            meet(*obstacle);
        }
        // Those beyond come in order along z, so that the stretch that they make grows as they do.
        for (const Obstacle& obstacle : _beyond) {
            if (obstacle.nearZ > end + Step) {
                break;
            }
            meet(obstacle);
        }
        const float turns = quickest > 0 ? std::ceil(cycle / quickest - Round) : 1;
        return {cycle, static_cast<int>(std::clamp(turns * Phases, static_cast<float>(Phases),
                                                   static_cast<float>(MostPhases)))};
    }

    float Lift(const Flight& flight, float z) const {
        const float share = std::clamp((z - flight.from) / _flight, 0.0f, 1.0f);
        return engine::Tweens::JumpLift(_jumpHeight, share);
    }

    /// A group joins, all its teeth at once, when a tooth of the crowd on the ground comes near
    /// enough to one of them to touch it; one that the crowd cannot steer to waits on its own.
    Stretches Join(float z, const Stretches& ground, std::vector<const CRecruitPoint*>& joined,
                   std::set<const CRecruitPoint*>& joinedOnes) const {
        Stretches teeth;
        const float touch = 2 * _tooth.radius;
        for (const Waiting& waiting : _nearWaiting) {
            if (waiting.z > z + touch) {
                break;
            }
            if (std::abs(waiting.z - z) > touch || joinedOnes.contains(waiting.group) ||
                std::ranges::none_of(ground, [&](const auto& stretch) {
                    return waiting.x >= stretch.first - touch &&
                           waiting.x <= stretch.second + touch;
                })) {
                continue;
            }
            joined.push_back(waiting.group);
            joinedOnes.insert(waiting.group);
            for (const float x : _groups.at(waiting.group)) {
                teeth.emplace_back(x, x);
            }
        }
        return teeth;
    }

    /// Teeth on the ground that touch a pad take off from where it begins.
    void Throw(float z, const Stretches& ground, std::vector<Flight>& flights) const {
        for (const Obstacle* near : _nearPads) {
            const Obstacle& pad = *near;
            if (!pad.Reaches(z)) {
                continue;
            }
            const Stretches touching = Common(ground, pad.Keeps(z, 0, _tooth));
            if (touching.empty()) {
                continue;
            }
            auto flight = std::ranges::find(flights, &pad, &Flight::pad);
            if (flight == flights.end()) {
                // Contacts are found at physics steps, so a tooth takes off up to a step late.
                flight = flights.insert(flights.end(), Flight{&pad, pad.nearZ + _lateTakeOff, {}});
            }
            Stretches teeth = flight->teeth;
            teeth.insert(teeth.end(), touching.begin(), touching.end());
            flight->teeth = Joined(std::move(teeth));
        }
    }

    /// The teeth that come down at z.
    Stretches Land(float z, std::vector<Flight>& flights) const {
        Stretches landed;
        for (auto flight = flights.begin(); flight != flights.end();) {
            if (z - flight->from >= _flight) {
                landed.insert(landed.end(), flight->teeth.begin(), flight->teeth.end());
                flight = flights.erase(flight);
            } else {
                ++flight;
            }
        }
        return landed;
    }

    /// Names the row of obstacles at z that no tooth comes through, and says how far it reaches.
    float Name(float z, const WhereOf& where, Mistakes& found) const {
        std::vector<const Obstacle*> row;
        for (const Obstacle* obstacle : _near) {
            if (obstacle->Reaches(z) &&
                (obstacle->Moves() || !obstacle->Keeps(z, 0, _tooth).empty())) {
                row.push_back(obstacle);
            }
        }
        if (row.empty()) {
            return z;
        }
        std::ranges::sort(row, {}, [&](const Obstacle* obstacle) {
            return std::pair(where(obstacle->component->GetSceneObject()), obstacle->nearZ);
        });
        float farZ = z;
        std::string others;
        // Obstacles that one entry of the file places, as a template of a row does, are named once.
        std::vector<std::string> named{where(row.front()->component->GetSceneObject())};
        for (const Obstacle* obstacle : row) {
            farZ = std::max(farZ, obstacle->farZ);
            const std::string at = where(obstacle->component->GetSceneObject());
            if (std::ranges::count(named, at) == 0) {
                named.push_back(at);
                others += fmt::format("{} {}", others.empty() ? ", with" : " and", AlsoAt(at));
            }
        }
        const float rowZ = row.front()->component->GetTransform().Position().z;
        const std::string what = fmt::format("the row of obstacles at z = {}{}", Number(rowZ),
                                             others.empty() ? "" : others + ",");
        std::string why;
        if (const bool startsIn = std::ranges::any_of(
                _starts,
                [&](const auto& start) {
                    return std::ranges::any_of(row, [&](const Obstacle* obstacle) {
                        const Stretches keeps = obstacle->Keeps(start.first, 0, _tooth);
                        return std::ranges::any_of(keeps, [&](const auto& stretch) {
                            return start.second >= stretch.first && start.second <= stretch.second;
                        });
                    });
                });
            startsIn) {
            why = "stands where the runner's teeth start, and none of them can get clear of it";
        } else if (Free(z, 0).empty()) {
            why = fmt::format(
                "leaves no way through: no gap in it is as wide as a tooth, {}, "
                "and no pad before it throws the teeth over it",
                Number(2 * _tooth.radius));
        } else if (std::ranges::any_of(row, &Obstacle::Moves)) {
            why =
                "moves so that no tooth gets through: its gaps are open too briefly, or too far "
                "from where the teeth can be, whenever the crowd comes to it";
        } else {
            why =
                "leaves its gaps where no tooth that comes to it can get to in time: the teeth "
                "steer no faster than they run";
        }
        found.push_back(
            fmt::format("{}: {} {}", where(row.front()->component->GetSceneObject()), what, why));
        return farZ;
    }

    float _finish;
    Tooth _tooth;
    /// Where a tooth's middle can be across the road.
    std::pair<float, float> _road;
    /// How far a thrown tooth runs before it is down again.
    float _flight;
    /// How much further on a tooth may be when its touch of a pad is found.
    float _lateTakeOff;
    float _jumpHeight;
    /// How fast the teeth run.
    float _speed;
    std::vector<Obstacle> _deadly;
    std::vector<Obstacle> _pads;
    /// A tooth that waits in its group for the crowd to pick it up.
    struct Waiting {
        const CRecruitPoint* group = nullptr;
        float z = 0;
        float x = 0;
    };
    /// The teeth's places: the crowd's at the start, by z and x, and the groups'.
    std::vector<std::pair<float, float>> _starts;
    std::vector<Waiting> _waiting;
    /// Where each group's teeth wait across the road.
    std::map<const CRecruitPoint*, std::vector<float>> _groups;
    /// Of the obstacles and the waiting teeth, those near where the teeth are, and those beyond.
    std::vector<const Obstacle*> _near;
    std::vector<const Obstacle*> _nearPads;
    std::span<const Obstacle> _beyond;
    std::span<const Waiting> _nearWaiting;
};

} // namespace

std::optional<ThrowFallingShort> ThrowFallsShort(
    const engine::Template& padFile, const engine::Template& rowFile, float beyond,
    const engine::Template& toothFile, const Pennick::Brindle::Configs::CoreConfig& core) {
    const auto* pad = padFile.Prototype().GetComponent<CObstacle>();
    const auto* row = rowFile.Prototype().GetComponent<CObstacle>();
    const auto* tooth = toothFile.Prototype().GetComponent<CRecruit>();
    const std::optional<Tooth> measure = tooth != nullptr ? ToothOf(*tooth) : std::nullopt;
    if (pad == nullptr || row == nullptr || !measure) {
        return std::nullopt;
    }
    const Obstacle thrower = Meet(*pad, *measure);
    const Obstacle standing = Meet(*row, *measure);
    if (thrower.moments.empty() || standing.moments.empty()) {
        return std::nullopt;
    }
    const float flight = core.speed * CSObstacles::JumpSeconds;
    // The latest that a tooth takes off, which flies lowest over what stands beyond.
    const float from = thrower.nearZ + core.speed * engine::Time::FixedDelta;
    const float padZ = pad->GetTransform().Position().z;
    const float rowZ = row->GetTransform().Position().z;
    const std::string& padName = padFile.Path();
    const std::string& rowName = rowFile.Path();
    {
        const float offset = padZ + beyond - rowZ;
        for (float z = standing.nearZ + offset; z <= standing.farZ + offset; z += Step) {
            const float share = (z - from) / flight;
            const float lift =
                share < 1 ? engine::Tweens::JumpLift(core.jumpHeight, std::max(share, 0.0f)) : 0;
            const bool hits =
                std::ranges::any_of(standing.moments.front(), [&](const Footprint& print) {
                    return print.Across(z - offset) &&
                           measure->ReachBeside(print.low, print.high, lift);
                });
            if (!hits) {
                continue;
            }
            const std::string promise =
                fmt::format("a pad throws the teeth over whatever stands {} to {} beyond it",
                            Number(ThrownOverFrom), Number(ThrownOverTo));
            if (share >= 1) {
                return ThrowFallingShort{
                    "speed", fmt::format("is too slow for {}: in the {} seconds that it throws "
                                         "the teeth, they go {} and are down again on {}, which "
                                         "stands {} beyond it; {}",
                                         padName, Number(CSObstacles::JumpSeconds), Number(flight),
                                         rowName, Number(beyond), promise)};
            }
            return ThrowFallingShort{
                "jumpHeight",
                fmt::format(
                    "throws the teeth too low at the speed of {}: a tooth of {} that {} throws "
                    "is {} above the road where {} stands {} beyond it, and touches it; {}",
                    Number(core.speed), toothFile.Path(), padName, Number(lift), rowName,
                    Number(beyond), promise)};
        }
    }
    return std::nullopt;
}

std::optional<PickedUp> CheckWayThrough(const SceneObject& level, const CRunner& runner,
                                        float finish,
                                        const Pennick::Brindle::Configs::CoreConfig& core,
                                        const WhereOf& where, Mistakes& found) {
    // The runner's own teeth are the measure, or else those of a group.
    const auto teeth = level.GetComponentsInChildren<CRecruit>(Include::Inactive);
    const auto own = std::ranges::find_if(teeth, [&](const CRecruit* recruit) {
        return recruit->GetSceneObject().GetComponentInParents<CRunner>() == &runner;
    });
    const CRecruit* measure = own != teeth.end() ? *own : (teeth.empty() ? nullptr : teeth.front());
    const std::optional<Tooth> tooth = measure != nullptr ? ToothOf(*measure) : std::nullopt;
    if (!tooth) {
        return std::nullopt;
    }
    return Course(level, runner, finish, core, *tooth).Follow(where, found);
}

} // namespace content
