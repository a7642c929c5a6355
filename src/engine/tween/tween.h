#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace engine {

class Curve;
class Object;
class SceneObject;
class Transform;
struct TweenState;

enum class Loop {
    /// Every other pass runs backwards.
    Yoyo,
    /// Every pass goes as far again from where the last one ended.
    Incremental,
};

/// A handle on a value that is on its way to another; the functions in Tweens start one. Dropping
/// the handle ends nothing, and an empty or ended one ignores every call.
///
/// A tween goes on while its owner is inactive, and ends silently when the owner is destroyed. It
/// takes its start value when its delay is over. One of no length completes at the next update.
/// Tweens may be started and ended from their callbacks; what those throw is logged.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Ease::OutQuad unless set.
    Tween SetEase(Ease ease) const;
    /// The share of the way over the share of the time. An empty curve changes nothing.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// Clock::Game unless set.
    Tween SetClock(Clock clock) const;
    /// `passes` is how often the way is gone in all, or Forever.
    Tween SetLoops(int passes, Loop loop) const;
    /// Runs once, after the end value has been set.
    Tween OnComplete(std::function<void()> action) const;

    /// Stops it where it stands, without its completion step.
    void Kill() const;
    /// Sets the end value and runs the completion step now. An endless tween is only killed.
    void Complete() const;
    /// True from the start, delay included, until it completes or is killed.
    bool IsActive() const;

private:
    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<TweenState> _state;
};

/// The target of a tween is its owner. Callbacks run only while the owner lives, so they may
/// capture it; anything else they hold as a Ref.
namespace Tweens {

/// Shows a share of the way, which easings and loops take beyond 0 to 1.
using Motion = std::function<void(float)>;

/// What all the others are made of. `begin` runs when the delay is over.
Tween Start(Object& owner, float seconds, std::function<Motion()> begin);

/// Tweens whatever `get` reads and `set` writes: a number, a vector or a colour.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween Value(Object& owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return Start(owner, seconds, [=]() -> Motion {
        return [set, to, from = T(get())](float share) {
            set(share == 1 ? to : LerpUnclamped(from, to, share));
        };
    });
}

/// Tweens a data member of `owner`.
template <class Owner, class T>
Tween Value(Owner& owner, T Owner::* member, std::type_identity_t<T> to, float seconds) {
    T& value = owner.*member;
    return Value(
        owner, [&value] { return value; }, [&value](const T& next) { value = next; }, to, seconds);
}

/// For anything with `Alpha()` and `SetAlpha()`.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    return Value(
        target, [&target] { return target.Alpha(); },
        [&target](float next) { target.SetAlpha(next); }, alpha, seconds);
}

/// In the world.
Tween Move(Transform& target, const Vec3& position, float seconds);
Tween MoveY(Transform& target, float y, float seconds);
/// In the parent's space.
Tween LocalMove(Transform& target, const Vec3& position, float seconds);
Tween LocalMoveX(Transform& target, float x, float seconds);
Tween LocalMoveY(Transform& target, float y, float seconds);
/// One arc that peaks `height` above the straight way. Its easing is linear unless set.
Tween LocalJump(Transform& target, const Vec3& position, float height, float seconds);
/// How far above the straight way a jump as high as `height` is, at that share of its time.
float JumpLift(float height, float share);

/// To a rotation in the world, along the shorter arc.
Tween Rotate(Transform& target, const Quat& rotation, float seconds);
/// To Euler angles in the world, angle by angle, so that 720 degrees are two turns.
Tween Spin(Transform& target, const Vec3& degrees, float seconds);
/// The Euler angles in the world that a spin of the target starts from, with an angle that
/// rounding leaves just below a full turn taken as 0.
Vec3 SpinStartAngles(const Transform& target);

Tween Scale(Transform& target, const Vec3& scale, float seconds);

Tween DelayedCall(Object& owner, float seconds, std::function<void()> action,
                  Clock clock = Clock::Game);

/// These two act on the tweens of the object and of its components, oldest first.
void KillAll(const SceneObject& object);
void CompleteAll(const SceneObject& object);

/// How many tweens of the run are active.
int ActiveCount();

} // namespace Tweens
} // namespace engine
