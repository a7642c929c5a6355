/*
 * Replays queued raw events into per-frame touches, pressed keys and wheel turn. At Stage::Input,
 * BeginFrame clears what belonged to the last frame, then applies events until one would hide an
 * earlier one. A down, move and up queued together show as Began in one frame and as Ended, with
 * the move's delta, in the next.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

InputState::InputState() {
    Runtime::Current().At(Stage::Input).Subscribe([this] { BeginFrame(); }).AddTo(_subscriptions);
}

void InputState::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    _keys = 0;
    _wheel.reset();

    auto next = _queue.begin();
    // The first refused event stays at the front and holds back those behind it, which preserves
    // their order. After the resets above, the front event is always accepted, so the queue cannot
    // stall.
    while (next != _queue.end() &&
           std::visit([this](const auto& event) { return Apply(event); }, *next)) {
        ++next;
    }
    _queue.erase(_queue.begin(), next);
}

bool InputState::Apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (event.phase == TouchPhase::Began) {
        // Whoever reads only the first touch would miss one that began behind an ending one.
        if (std::ranges::any_of(_touches, &Touch::IsOver)) {
            return false;
        }
        if (touch == _touches.end() && (multiTouchEnabled || _touches.empty())) {
            _touches.push_back({event.finger, TouchPhase::Began, event.position});
        }
        return true;
    }

    // Dropped events return true so that they leave the queue. A move to the same spot is among
    // them, leaving the touch Stationary.
    if (touch == _touches.end() || touch->IsOver() ||
        (event.phase == TouchPhase::Moved && event.position == touch->position)) {
        return true;
    }
    if (touch->phase == TouchPhase::Began) {
        return false;
    }
    touch->phase = event.phase;
    // Adds up, since several moves can land in one frame.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool InputState::Apply(CancelEvent) {
    if (std::ranges::count(_touches, TouchPhase::Began, &Touch::phase) > 0) {
        return false;
    }
    for (Touch& touch : _touches) {
        if (!touch.IsOver()) {
            touch.phase = TouchPhase::Cancelled;
        }
    }
    return true;
}

bool InputState::Apply(Key key) {
    // Must be read before the bit is set; a second press of the same key waits a frame.
    const bool isFirstPress = !WentDown(key);
    _keys |= BitOf(key);
    return isFirstPress;
}

bool InputState::Apply(const WheelTurn& turn) {
    _wheel = WheelTurn{turn.position, turn.delta + _wheel.value_or(WheelTurn{}).delta};
    return true;
}

} // namespace engine
