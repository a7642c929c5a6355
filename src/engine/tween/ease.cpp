/*
 * Turns a share of the time into a share of the way. Sine, Quad, Cubic and Back are written once,
 * in the form that gathers speed; Out and InOut derive the other forms from them, and Eased picks
 * the combination.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/math/scalar.h"

namespace engine {
namespace {

using EaseIn = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 before it rises: at t = 0.42 it gives about -0.1.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(EaseIn in, float t) {
    return 1 - in(1 - t);
}

// Two half-size copies meet at 0.5: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(EaseIn in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float fraction) {
    // The ends bypass the formulas, whose rounding could miss exactly 0 or 1.
    if (fraction <= 0 || fraction >= 1) {
        return Clamp01(fraction);
    }
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InSine:
            return Sine(fraction);
        case Ease::OutSine:
            return Out(Sine, fraction);
        case Ease::InOutSine:
            return InOut(Sine, fraction);
        case Ease::InQuad:
            return Quad(fraction);
        case Ease::OutQuad:
            return Out(Quad, fraction);
        case Ease::InOutQuad:
            return InOut(Quad, fraction);
        case Ease::InCubic:
            return Cubic(fraction);
        case Ease::OutCubic:
            return Out(Cubic, fraction);
        case Ease::InOutCubic:
            return InOut(Cubic, fraction);
        case Ease::InBack:
            return Back(fraction);
        case Ease::OutBack:
            return Out(Back, fraction);
    }
    return fraction;
}

} // namespace engine
