/*
 * Keeps the current run's clocks and answers the public Time functions from them. Advance moves
 * them once at the start of a frame, then TakePhysicsStep uses up the unsimulated game time.
 * Outside a run the Time functions that need the state throw, since State goes through
 * Runtime::Current.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime_internals.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

/// Far more than single-precision frame times lose when summed, far less than a frame.
constexpr double ToleranceSeconds = 1e-5;
/// The newest frame's share of the smoothed frame time.
constexpr float SmoothingWeight = 0.2f;

TimeState& State() {
    return Runtime::Current().Inside().time;
}

} // namespace

void TimeState::Advance(float realSeconds) {
    unscaledDelta = realSeconds > 0 ? realSeconds : 0;
    // A frame of 0.5 seconds at scale 2 adds 0.5 to the real clock but 0.2 to the game clock.
    const float counted = std::min(unscaledDelta, Time::LongestFrame);
    delta = counted * scale;
    smoothDelta = frame == 0 ? counted : Lerp(smoothDelta, counted, SmoothingWeight);
    real += unscaledDelta;
    game += delta;
    unsimulated += delta;
    ++frame;
}

bool TimeState::TakePhysicsStep() {
    // The tolerance can leave a tiny negative rest, which PhysicsStepFraction clamps to 0.
    if (unsimulated + ToleranceSeconds < Time::FixedDelta) {
        return false;
    }
    unsimulated -= Time::FixedDelta;
    return true;
}

float Time::Delta() {
    const TimeState& time = State();
    return time.inPhysicsStep ? FixedDelta : time.delta;
}

float Time::UnscaledDelta() {
    return State().unscaledDelta;
}

float Time::SmoothDelta() {
    return State().smoothDelta;
}

double Time::Now(Clock clock) {
    return clock == Clock::Game ? State().game : State().real;
}

bool Time::HasReached(Clock clock, double moment) {
    return Now(clock) + ToleranceSeconds >= moment;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    // Written this way round, the test refuses NaN as well; 0 passes and stops game time.
    if (!(scale >= 0)) {
        throw std::invalid_argument("the time scale cannot be negative");
    }
    State().scale = scale;
}

std::int64_t Time::FrameNumber() {
    return State().frame;
}

float Time::PhysicsStepFraction() {
    return Clamp01(static_cast<float>(State().unsimulated / FixedDelta));
}

} // namespace engine
