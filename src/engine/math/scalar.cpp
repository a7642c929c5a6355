/*
 * Steps, wraps and eases single floats; the only state is the speed that SmoothDamp's caller
 * keeps.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>

namespace engine {

float MoveTowards(float value, float target, float maxStep) {
    const float gap = target - value;
    return std::abs(gap) <= maxStep ? target : value + std::copysign(maxStep, gap);
}

float Repeat(float value, float length) {
    // Flooring also wraps negatives: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value rounds up to the length itself.
    return wrapped < length ? std::max(wrapped, 0.0f) : 0.0f;
}

float SmoothDamp(float value, float target, float& speed, float smoothSeconds, float deltaSeconds) {
    constexpr float ShortestSeconds = 1e-4f;
    // The floor on the time keeps a zero smoothSeconds from dividing by zero.
    const float stiffness = 2 / std::max(smoothSeconds, ShortestSeconds);
    const float decay = std::exp(-stiffness * deltaSeconds);
    const float offset = value - target;
    // Uses the spring's exact solution over the step, so a long frame does not make it diverge.
    const float drift = (speed + stiffness * offset) * deltaSeconds;
    const float nextOffset = (offset + drift) * decay;
    // A sign change means the step crossed the target, so it stops there.
    if (offset * nextOffset < 0) {
        speed = 0;
        return target;
    }
    speed = (speed - stiffness * drift) * decay;
    return target + nextOffset;
}

} // namespace engine
