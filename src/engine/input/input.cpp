/*
 * Forwards game queries to the run's InputState, the same object that InputFeed queues events
 * into.
 */
#include "engine/input/input.h"

#include "engine/core/runtime.h"
#include "engine/input/input_state.h"

namespace engine::Input {

std::span<const Touch> Touches() {
    return RunScoped<InputState>().Touches();
}

bool WentDown(Key key) {
    return RunScoped<InputState>().WentDown(key);
}

std::optional<WheelTurn> Wheel() {
    return RunScoped<InputState>().Wheel();
}

void SetMultiTouchEnabled(bool enabled) {
    // Read when a Began event is applied, so touches already down continue.
    RunScoped<InputState>().multiTouchEnabled = enabled;
}

} // namespace engine::Input
