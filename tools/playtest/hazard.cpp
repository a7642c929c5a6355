/*
 * Predicts how far a point will be from an obstacle's collider some seconds ahead. The constructor
 * takes the shape and the motion once, Observe refreshes the place and the age, and Clearance
 * extrapolates from that last look.
 */
#include "playtest/hazard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "gameplay/components/c_obstacle.h"

namespace playtest {

using Pennick::Glimtrail::Components::CObstacle;
using Pennick::Glimtrail::Components::ObstacleType;

Hazard::Hazard(const CObstacle& obstacle, const engine::Collider& collider)
    : _obstacle(obstacle),
      _collider(collider),
      _isJumpPad(obstacle.obstacleType == ObstacleType::Jumping),
      _startTime(engine::Time::Now()) {
    // The turn from the starting angle to rotateVector.y counts as one second's worth: from 30 to
    // 210 degrees gives pi radians per second.
    if (obstacle.obstacleType == ObstacleType::Rotating) {
        _radiansPerSecond =
            glm::radians(obstacle.rotateVector.y - obstacle.GetTransform().EulerAngles().y);
    } else if (obstacle.obstacleType == ObstacleType::Moving && obstacle.moveOffset != 0) {
        _travel = obstacle.moveOffset;
        _passSeconds = obstacle.moveTime;
    }

    const engine::Vec3 scale = glm::abs(collider.GetTransform().WorldScale());
    if (const auto* box = engine::As<const engine::BoxCollider>(&collider)) {
        _halfSize = box->Size() * scale / 2.0f;
    } else if (const auto* sphere = engine::As<const engine::SphereCollider>(&collider)) {
        _radius = sphere->Radius() * std::max({scale.x, scale.y, scale.z});
    } else if (const auto* capsule = engine::As<const engine::CapsuleCollider>(&collider)) {
        _radius = capsule->Radius() * std::max(scale.x, scale.z);
        // Half the capsule's straight part: a height of 4 and a radius of 1 leave 1. A capsule no
        // taller than its caps becomes a sphere.
        _halfSize.y = std::max(capsule->Height() * scale.y / 2 - _radius, 0.0f);
    }
    Observe();
}

bool Hazard::Reaches(float fromZ, float toZ) const {
    // Counting the whole distance from pivot to center keeps this bound true at any turn about the
    // pivot.
    const float reach = glm::distance(_center, _pivot) + glm::length(_halfSize) + _radius;
    return _pivot.z + reach > fromZ && _pivot.z - reach < toZ;
}

void Hazard::Observe() {
    const engine::Transform& transform = _collider->GetTransform();
    _age = static_cast<float>(engine::Time::Now() - _startTime);
    _pivot = _obstacle->GetTransform().Position();
    _center = transform.LocalToWorld(_collider->Center());
    _intoBox = glm::conjugate(transform.Rotation());
}

float Hazard::Clearance(const engine::Vec3& point, float seconds) const {
    // The point is moved back by what the obstacle will have moved on.
    engine::Vec3 then = point;
    if (_radiansPerSecond != 0) {
        then = _pivot +
               glm::angleAxis(-_radiansPerSecond * seconds, engine::WorldUp) * (point - _pivot);
    } else if (_travel != 0) {
        // Goes from 0 to 1 and back over two passes: with _passSeconds at 2, the ages 1, 2 and 3
        // give 0.5, 1 and 0.5.
        const auto shareAt = [this](float age) {
            return 1 - std::abs(engine::Repeat(age / _passSeconds, 2) - 1);
        };
        then.x -= _travel * (shareAt(_age + seconds) - shareAt(_age));
    }
    // Inside a box without rounding this gives 0, not a negative depth.
    const engine::Vec3 beyond = glm::abs(_intoBox * (then - _center)) - _halfSize;
    return glm::length(glm::max(beyond, 0.0f)) - _radius;
}

} // namespace playtest
