#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/input/input.h"
#include "engine/reactive/subscription.h"

namespace engine {

/// Turns the host's queue of raw events into one frame's input at a time. It is what Input reads
/// and what InputFeed fills.
class InputState {
public:
    struct FingerEvent {
        int finger = 0;
        /// Began, Moved or Ended.
        TouchPhase phase = TouchPhase::Began;
        Vec2 position{0};
    };
    struct CancelEvent {};
    using RawEvent = std::variant<FingerEvent, CancelEvent, Key, WheelTurn>;

    InputState();

    void Enqueue(const RawEvent& event) { _queue.push_back(event); }

    std::span<const Touch> Touches() const { return _touches; }
    bool WentDown(Key key) const { return (_keys & BitOf(key)) != 0; }
    const std::optional<WheelTurn>& Wheel() const { return _wheel; }

    bool multiTouchEnabled = true;

private:
    static std::uint32_t BitOf(Key key) { return 1u << static_cast<int>(key); }

    void BeginFrame();
    /// Each is false when its event has to wait for the next frame.
    bool Apply(const FingerEvent& event);
    bool Apply(CancelEvent event);
    bool Apply(Key key);
    bool Apply(const WheelTurn& turn);

    std::vector<RawEvent> _queue;
    std::vector<Touch> _touches;
    std::uint32_t _keys = 0;
    std::optional<WheelTurn> _wheel;
    SubscriptionGroup _subscriptions;
};

} // namespace engine
