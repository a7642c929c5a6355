/*
 * Packs each host call into a raw event and appends it to the run's InputState queue. The touches,
 * keys and wheel that the game reads stay unchanged until BeginFrame applies the queue.
 */
#include "engine/input/input_feed.h"

#include "engine/core/runtime.h"
#include "engine/input/input_state.h"

namespace engine::InputFeed {

void FingerDown(int finger, const Vec2& position) {
    RunScoped<InputState>().Enqueue(InputState::FingerEvent{finger, TouchPhase::Began, position});
}

void FingerMove(int finger, const Vec2& position) {
    RunScoped<InputState>().Enqueue(InputState::FingerEvent{finger, TouchPhase::Moved, position});
}

void FingerUp(int finger, const Vec2& position) {
    RunScoped<InputState>().Enqueue(InputState::FingerEvent{finger, TouchPhase::Ended, position});
}

void CancelTouches() {
    // Carries no finger, because it ends whichever touches are down when its turn in the queue
    // comes.
    RunScoped<InputState>().Enqueue(InputState::CancelEvent{});
}

void KeyDown(Key key) {
    RunScoped<InputState>().Enqueue(key);
}

void TurnWheel(const WheelTurn& turn) {
    RunScoped<InputState>().Enqueue(turn);
}

} // namespace engine::InputFeed
