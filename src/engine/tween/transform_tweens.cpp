/*
 * Builds the tweens of a Transform on Tweens::Value and Tweens::Start. Vector and Axis take a
 * getter and a setter as template arguments, so that world and local moves share one body, while
 * LocalJump and Rotate supply a motion of their own because a plain blend of two values does not
 * describe their way. The lambdas hold the target by reference, which works because it is also the
 * owner that the tween depends on. Start values are read when a tween first shows, not at the
 * call.
 */
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine::Tweens {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

template <auto Get, auto Set>
Tween Vector(Transform& target, const Vec3& to, float seconds) {
    return Value(
        target, [&target] { return (target.*Get)(); },
        [&target](const Vec3& value) { (target.*Set)(value); }, to, seconds);
}

/// Leaves the other two axes to whoever else moves the target.
template <auto Get, auto Set>
Tween Axis(Transform& target, int axis, float to, float seconds) {
    const auto set = [&target, axis](float value) {
        // Read afresh at each step, so a LocalMoveX and a LocalMoveY can run on one target at
        // once: each writes back what the other has just set.
        Vec3 vector = (target.*Get)();
        vector[axis] = value;
        (target.*Set)(vector);
    };
    return Value(target, [&target, axis] { return (target.*Get)()[axis]; }, set, to, seconds);
}

} // namespace

Vec3 SpinStartAngles(const Transform& target) {
    // Rounding can leave an angle of 0 just below 360, which would add a turn to every pass.
    constexpr float AlmostFullTurn = 359.999f;
    const Vec3 degrees = target.EulerAngles();
    // The step is 1 from the limit on and 0 below it, for each angle by itself: 359.9995 becomes
    // -0.0005, while 90 stays 90.
    return degrees - 360.0f * glm::step(AlmostFullTurn, degrees);
}

Tween Move(Transform& target, const Vec3& position, float seconds) {
    return Vector<&Transform::Position, &Transform::SetPosition>(target, position, seconds);
}

Tween MoveY(Transform& target, float y, float seconds) {
    return Axis<&Transform::Position, &Transform::SetPosition>(target, Y, y, seconds);
}

Tween LocalMove(Transform& target, const Vec3& position, float seconds) {
    return Vector<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, position,
                                                                           seconds);
}

Tween LocalMoveX(Transform& target, float x, float seconds) {
    return Axis<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, X, x, seconds);
}

Tween LocalMoveY(Transform& target, float y, float seconds) {
    return Axis<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, Y, y, seconds);
}

float JumpLift(float height, float share) {
    // A parabola that is 0 at both ends and reaches the height at 0.5. For a height of 2, a share
    // of 0.25 gives 4 * 2 * 0.25 * 0.75 = 1.5.
    return 4 * height * share * (1 - share);
}

Tween LocalJump(Transform& target, const Vec3& position, float height, float seconds) {
    const auto begin = [=, &target]() -> Motion {
        return [=, &target, from = target.LocalPosition()](float share) {
            target.SetLocalPosition(glm::mix(from, position, share) +
                                    WorldUp * JumpLift(height, share));
        };
    };
    // Replaces the default OutQuad, under which the peak would come before half of the time.
    return Start(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Rotate(Transform& target, const Quat& rotation, float seconds) {
    return Start(target, seconds, [=, &target]() -> Motion {
        return [=, &target, from = target.Rotation()](float share) {
            target.SetRotation(glm::normalize(glm::slerp(from, rotation, share)));
        };
    });
}

Tween Spin(Transform& target, const Vec3& degrees, float seconds) {
    // Blends the angles as plain numbers: from 0 to 720, a share of 0.25 sets 180. A blend of
    // rotations could not tell 720 from 0.
    return Value(
        target, [&target] { return SpinStartAngles(target); },
        [&target](const Vec3& angles) { target.SetEulerAngles(angles); }, degrees, seconds);
}

Tween Scale(Transform& target, const Vec3& scale, float seconds) {
    return Vector<&Transform::LocalScale, &Transform::SetLocalScale>(target, scale, seconds);
}

} // namespace engine::Tweens
