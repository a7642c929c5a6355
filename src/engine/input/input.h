#pragma once

#include <optional>
#include <span>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Every touch has a frame of its own for Began, and a later one for
/// Ended or Cancelled, however short it was.
struct Touch {
    /// The same from the touch's first frame to its last.
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    /// How far it has come since the last frame. A touch may also move in its last frame.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// One frame's turning of the scroll wheel.
struct WheelTurn {
    /// Where the pointer is, in screen pixels.
    Vec2 position{0};
    /// In notches; y is positive away from the user.
    Vec2 delta{0};
};

/// Escape is also a phone's back button.
enum class Key { Escape, Space, Return, F1 };

/// What the player does in this frame. It stands still from Stage::Input to the next frame's.
namespace Input {

/// Oldest first. Valid until the next frame.
std::span<const Touch> Touches();
bool WentDown(Key key);
std::optional<WheelTurn> Wheel();

/// On at first. While it is off, a finger that comes down beside another is ignored.
void SetMultiTouchEnabled(bool enabled);

} // namespace Input
} // namespace engine
