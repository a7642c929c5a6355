#pragma once

#include <chrono>

namespace desktop {

/// Says when frames are due and how long they took. It reads no clock itself.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The time before `now` belongs to no frame.
    explicit FramePacer(Clock::time_point now) : _lastFrame(now), _due(now) {}

    /// Returns the seconds since the last frame began.
    float BeginFrame(Clock::time_point now);

    /// When the next frame is due, for one that ends `now`. A sleep that ran over is made up for,
    /// but a slow frame is not followed by a rush. A rate of 0 or less sets no limit.
    Clock::time_point EndFrame(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point _lastFrame;
    Clock::time_point _due;
};

} // namespace desktop
