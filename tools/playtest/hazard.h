#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {
class Collider;
}

namespace Pennick::Glimtrail::Components {
class CObstacle;
}

namespace playtest {

/// One collider of an obstacle, and a guess at where it will be.
class Hazard {
public:
    /// To be made when the obstacle is placed, which is when its movement starts.
    Hazard(const Pennick::Glimtrail::Components::CObstacle& obstacle,
           const engine::Collider& collider);

    bool IsJumpPad() const { return _isJumpPad; }
    /// Whether it can come near anything between these two values of z.
    bool Reaches(float fromZ, float toZ) const;

    /// Looks where it is now.
    void Observe();
    /// How far the point will be from its surface, `seconds` after the last look.
    float Clearance(const engine::Vec3& point, float seconds) const;

private:
    engine::Ref<const Pennick::Glimtrail::Components::CObstacle> _obstacle;
    engine::Ref<const engine::Collider> _collider;
    bool _isJumpPad = false;
    float _radiansPerSecond = 0;
    /// Of a sliding one: its travel along x, and how long a pass and the sliding so far have taken.
    float _travel = 0;
    float _passSeconds = 1;
    float _age = 0;
    double _startTime = 0;

    /// A box with rounded edges, as last seen.
    engine::Vec3 _pivot;
    engine::Vec3 _center;
    engine::Quat _intoBox;
    engine::Vec3 _halfSize;
    float _radius = 0;
};

} // namespace playtest
