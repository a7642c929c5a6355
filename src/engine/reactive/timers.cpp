/*
 * Hands out the run's frame stages as streams and builds timed streams on the scheduler.
 */
#include "engine/reactive/timers.h"

#include "engine/async/scheduler.h"
#include "engine/core/runtime.h"

namespace engine {

Stream<> EveryFrame() {
    return Runtime::Current().At(Stage::FrameStreams);
}

Stream<> EveryPhysicsStep() {
    return Runtime::Current().At(Stage::PhysicsStepStreams);
}

Stream<> AfterEveryFrame() {
    return Runtime::Current().At(Stage::AfterFrameStreams);
}

Stream<> Timer(float seconds, Clock clock) {
    // An interval cut off after its first firing.
    return Interval(seconds, clock).First();
}

Stream<> Interval(float seconds, Clock clock) {
    // The scheduler entry is made from the observer, so the time counts from the subscription.
    return Stream<>([seconds, clock](const auto& observer) {
        Scheduler::Current().AddInterval(observer, seconds, clock);
    });
}

} // namespace engine
