/*
 * Simulates the crowd up to 3.2 seconds ahead and answers with the first steering of the best
 * simulated route. BestSteering takes a snapshot of the scene through Observe, then extends routes
 * step by step; Advance moves a route, lets MeetHazards take teeth away and then MeetGroups add
 * some. A route's score is its teeth less its penalties, so penalties are weighed in teeth. The
 * snapshot is good for one search only, and the bits in joinedGroups are indexes into it.
 */
#include "playtest/route_planner.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/configs/core_config.h"
#include "app/managers/m_config.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "gameplay/components/c_crowd.h"
#include "gameplay/components/c_obstacle.h"
#include "gameplay/components/c_recruit.h"
#include "gameplay/components/c_recruit_point.h"
#include "gameplay/components/c_runner.h"

namespace playtest {

using namespace Pennick::Glimtrail::Components;
using engine::Vec3;

namespace {

constexpr int StepsAhead = 32;
constexpr float HalfStep = RoutePlanner::StepSeconds / 2;
constexpr float Steerings[] = {0, -0.4f, 0.4f, -1, 1};
constexpr float StripWidth = 0.25f;
constexpr float JumpSeconds = 2;
// One for each bit of Route::joinedGroups; a 65th group would shift past its end.
constexpr std::size_t MostGroups = 64;
/// How far a crowd may reach from the runner along the road.
constexpr float CrowdReach = 8;

/// Guesses are never exact: a tooth counts as lost this near an obstacle, and as at risk this near.
constexpr float DeadlyGap = 0.06f;
constexpr float RiskyGap = 0.35f;
/// In teeth, for each half step.
constexpr float RiskPenalty = 0.03f;
// For a half step at full steering: all 64 of them cost 0.128, so steering alone never outweighs a
// tooth.
constexpr float SteeringPenalty = 0.002f;
/// In teeth, for each unit: a wide crowd pays at the gaps that are still out of sight.
constexpr float WideningPenalty = 1.5f;

float WidthOf(const auto& crowd) {
    const auto [left, right] =
        std::ranges::minmax(crowd, {}, [](const auto& tooth) { return tooth.offset.x; });
    return right.offset.x - left.offset.x;
}

} // namespace

// Gathers the colliders once, each as a hazard of its own; Observe only refreshes them later. One
// recruit gives the size for all teeth.
RoutePlanner::RoutePlanner(const engine::SceneObject& level)
    : _level(level), _crowd(level.GetComponentInChildren<CCrowd>()) {
    using namespace Pennick::Brindle;
    const auto& core = Managers::Resolve<AppManagers::MConfig>()->Core();
    _speed = core->speed;
    _jumpHeight = core->jumpHeight;
    for (const CObstacle* obstacle : level.GetComponentsInChildren<CObstacle>()) {
        const engine::SceneObject& body = obstacle->GetTransform().Child(0).GetSceneObject();
        for (const auto* collider : body.GetComponentsInChildren<engine::Collider>()) {
            _hazards.emplace_back(*obstacle, *collider);
        }
    }
    if (const auto* tooth = level.GetComponentInChildren<CRecruit>()) {
        const engine::Bounds bounds = tooth->actionCollider->WorldBounds();
        _toothRadius = bounds.extents.x;
        _toothMiddle = bounds.center.y - tooth->GetTransform().Position().y;
    }
}

float RoutePlanner::BestSteering() {
    if (!_crowd || _crowd->Recruits.IsEmpty()) {
        return 0;
    }
    std::map<long, Route> routes{{0, Observe()}};
    for (int step = 0; step < StepsAhead; ++step) {
        std::map<long, Route> next;
        for (const auto& [strip, route] : routes) {
            for (const float steering : Steerings) {
                Route longer = route;
                longer.firstSteering = step == 0 ? steering : route.firstSteering;
                // Two half steps for each choice, so that obstacles are checked every 0.05
                // seconds: step 0 covers 0.05 and 0.1.
                Advance(longer, steering, static_cast<float>(2 * step + 1) * HalfStep);
                Advance(longer, steering, static_cast<float>(2 * step + 2) * HalfStep);
                // Keeping one route for each strip stops the number from growing fivefold with
                // every step. An x of 0.3 gives 0.3 / 0.25 = 1.2 and so strip 1, where it competes
                // with an x of 0.2.
                const auto [rival, isFirst] =
                    next.try_emplace(std::lround(longer.x / StripWidth), longer);
                if (longer.Score() > rival->second.Score()) {
                    rival->second = longer;
                }
            }
        }
        routes = std::move(next);
    }
    const auto scoreOf = [](const auto& entry) { return entry.second.Score(); };
    return std::ranges::max_element(routes, {}, scoreOf)->second.firstSteering;
}

RoutePlanner::Route RoutePlanner::Observe() {
    _start = _crowd->GetTransform().Position();
    for (Hazard& hazard : _hazards) {
        hazard.Observe();
    }
    _groups.clear();
    for (const CRecruitPoint* point : _level->GetComponentsInChildren<CRecruitPoint>()) {
        Group group;
        for (const auto& tooth : point->recruits) {
            if (!tooth->crowd) {
                group.teeth.push_back(tooth->GetTransform().Position());
            }
        }
        if (!group.teeth.empty() && _groups.size() < MostGroups) {
            _groups.push_back(std::move(group));
        }
    }

    std::vector<Tooth> crowd;
    for (const auto& member : _crowd->Recruits) {
        const Vec3 offset = member->GetTransform().Position() - _start;
        // Compares with the height at the last call. A tooth first seen is compared with 0, and so
        // counts as rising when it is in the air.
        const bool isRising = offset.y > std::exchange(_lastHeights[member], offset.y);
        // A jump is a parabola, so its height tells how far along it is.
        const float fromPeak = std::sqrt(engine::Clamp01(1 - offset.y / _jumpHeight)) / 2;
        // At three quarters of the jump height fromPeak is sqrt(0.25) / 2 = 0.25. Rising, the
        // share is 0.25 and the jump began 0.5 seconds ago; falling, it is 0.75 and 1.5 seconds.
        // On the road the share is 1, a jump that is over.
        const float share = isRising ? 0.5f - fromPeak : 0.5f + fromPeak;
        crowd.push_back({{offset.x, 0, offset.z}, -share * JumpSeconds});
    }
    return {.x = _start.x, .crowd = std::make_shared<const std::vector<Tooth>>(std::move(crowd))};
}

void RoutePlanner::Advance(Route& route, float steering, float seconds) const {
    if (route.crowd->empty()) {
        return;
    }
    const auto [left, right] =
        std::ranges::minmax(*route.crowd, {}, [](const Tooth& tooth) { return tooth.offset.x; });
    // The outermost teeth set the limits, not the runner: with the border at -3, the leftmost
    // tooth at -0.5 and a radius of 0.2, x stops at -2.3.
    route.x = engine::Clamp(route.x + steering * _speed * HalfStep,
                            _crowd->runner->leftRoadBorder - left.offset.x + _toothRadius,
                            _crowd->runner->rightRoadBorder - right.offset.x - _toothRadius);
    route.penalty += SteeringPenalty * std::abs(steering);
    const Vec3 runner(route.x, _start.y, _start.z + _speed * seconds);
    MeetHazards(route, runner, seconds);
    MeetGroups(route, runner);
}

void RoutePlanner::MeetHazards(Route& route, const Vec3& runner, float seconds) const {
    for (const Hazard& hazard : _hazards) {
        if (!hazard.Reaches(runner.z - CrowdReach, runner.z + CrowdReach)) {
            continue;
        }
        std::optional<std::vector<Tooth>> changed;
        // Backwards, so that after an erasure the indexes still to come mean the same teeth in the
        // old crowd, which is read, and in the copy, which is changed.
        for (auto i = std::ssize(*route.crowd); i-- > 0;) {
            const Tooth& tooth = (*route.crowd)[i];
            Vec3 point = runner + tooth.offset;
            if (!hazard.Reaches(point.z - 1, point.z + 1)) {
                continue;
            }
            const float jumped = engine::Clamp01((seconds - tooth.jumpStart) / JumpSeconds);
            point.y += _toothMiddle + 4 * _jumpHeight * jumped * (1 - jumped);
            const float gap = hazard.Clearance(point, seconds) - _toothRadius;
            // The margin counts against the route both ways. A pad must be overlapped by more than
            // 0.06 to launch a tooth, and only one whose last jump is over; an obstacle takes a
            // tooth that is still 0.06 away.
            if (hazard.IsJumpPad() ? gap < -DeadlyGap && jumped == 1 : gap < DeadlyGap) {
                std::vector<Tooth>& crowd = changed ? *changed : changed.emplace(*route.crowd);
                if (hazard.IsJumpPad()) {
                    crowd[i].jumpStart = seconds;
                } else {
                    crowd.erase(crowd.begin() + i);
                }
            } else if (!hazard.IsJumpPad() && gap < RiskyGap) {
                route.penalty += RiskPenalty;
            }
        }
        if (changed) {
            route.crowd = std::make_shared<const std::vector<Tooth>>(std::move(*changed));
        }
    }
}

// One touch brings in the whole group. Observe keeps no empty group, which front() relies on.
void RoutePlanner::MeetGroups(Route& route, const Vec3& runner) const {
    const float touching = 1.6f * _toothRadius;
    for (std::size_t index = 0; index < _groups.size(); ++index) {
        const std::vector<Vec3>& waiting = _groups[index].teeth;
        const std::uint64_t bit = std::uint64_t{1} << index;
        if ((route.joinedGroups & bit) != 0 ||
            std::abs(waiting.front().z - runner.z) > CrowdReach) {
            continue;
        }
        const auto touches = [&](const Tooth& member) {
            const Vec3 place = runner + member.offset;
            return std::ranges::any_of(waiting, [&](const Vec3& other) {
                return std::abs(other.z - place.z) < touching &&
                       std::abs(other.x - place.x) < touching;
            });
        };
        if (std::ranges::any_of(*route.crowd, touches)) {
            std::vector<Tooth> crowd = *route.crowd;
            for (const Vec3& tooth : waiting) {
                // A jump that began JumpSeconds ago is over, so the newcomers stand on the road.
                crowd.push_back({tooth - runner, -JumpSeconds});
            }
            // Growing from 1 to 1.4 wide costs 1.5 * 0.4 = 0.6, so two new teeth still gain 1.4.
            route.penalty += WideningPenalty * (WidthOf(crowd) - WidthOf(*route.crowd));
            route.crowd = std::make_shared<const std::vector<Tooth>>(std::move(crowd));
            route.joinedGroups |= bit;
        }
    }
}

} // namespace playtest
