#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "playtest/hazard.h"

namespace Pennick::Glimtrail::Components {
class CCrowd;
class CRecruit;
} // namespace Pennick::Glimtrail::Components

namespace playtest {

/// Finds the steering that brings the most teeth through the next few seconds of one level, by
/// trying routes in its head and keeping the best one for each strip of the road.
class RoutePlanner {
public:
    /// How long it expects each answer to be followed.
    static constexpr float StepSeconds = 0.1f;

    /// To be made when the level is placed.
    explicit RoutePlanner(const engine::SceneObject& level);

    /// From -1 to 1.
    float BestSteering();

private:
    struct Tooth {
        /// From the runner.
        engine::Vec3 offset;
        /// In seconds from now; long ago for one that stands on the road.
        float jumpStart = 0;
    };

    struct Group {
        std::vector<engine::Vec3> teeth;
    };

    struct Route {
        float x = 0;
        float firstSteering = 0;
        /// For steering, for close shaves, and for making the crowd wider.
        float penalty = 0;
        std::uint64_t joinedGroups = 0;
        /// Shared among routes until it changes.
        std::shared_ptr<const std::vector<Tooth>> crowd;

        float Score() const { return static_cast<float>(crowd->size()) - penalty; }
    };

    Route Observe();
    /// Moves the route on by half a step, to the moment `seconds` from now.
    void Advance(Route& route, float steering, float seconds) const;
    void MeetHazards(Route& route, const engine::Vec3& runner, float seconds) const;
    void MeetGroups(Route& route, const engine::Vec3& runner) const;

    engine::Ref<const engine::SceneObject> _level;
    engine::Ref<const Pennick::Glimtrail::Components::CCrowd> _crowd;
    std::vector<Hazard> _hazards;
    std::vector<Group> _groups;
    std::unordered_map<engine::Ref<Pennick::Glimtrail::Components::CRecruit>, float> _lastHeights;
    engine::Vec3 _start;
    float _speed = 0;
    float _jumpHeight = 0;
    /// Of a tooth's colliders.
    float _toothRadius = 0;
    float _toothMiddle = 0;
};

} // namespace playtest
