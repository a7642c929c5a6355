#pragma once

#include "engine/async/coroutine.h"
#include "engine/core/time.h"

namespace engine {

/// The points of a frame at which waiting coroutines resume.
enum class WakePoint { FinishedLoads, PhysicsStep, Frame, EndOfFrame };

/// A wait for a point of the frame loop. It always suspends.
struct [[nodiscard]] FrameWait {
    WakePoint point = WakePoint::Frame;
    float seconds = 0;
    Clock clock = Clock::Game;

    bool await_ready() const { return false; }
    void await_suspend(Waiter waiter) const;
    void await_resume() const {}
};

/// Resumes after the frame hooks of the next frame.
inline FrameWait NextFrame() {
    return {};
}

/// Resumes after this frame's drawing; after the next one's when that is already over.
inline FrameWait EndOfFrame() {
    return {WakePoint::EndOfFrame};
}

/// Resumes at the end of the next physics step.
inline FrameWait PhysicsStep() {
    return {WakePoint::PhysicsStep};
}

/// Waits in game time. Even zero seconds resume in a later frame.
inline FrameWait Seconds(float seconds) {
    return {WakePoint::Frame, seconds, Clock::Game};
}

/// Waits whatever the time scale. Even zero seconds resume in a later frame.
inline FrameWait RealSeconds(float seconds) {
    return {WakePoint::Frame, seconds, Clock::Real};
}

} // namespace engine
