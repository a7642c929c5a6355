#pragma once

#include <cstdint>

namespace engine {

enum class Clock {
    /// Follows the time scale, and counts a frame as at most Time::LongestFrame.
    Game,
    /// The host's frame times as they are. Time spent suspended does not count.
    Real,
};

/// The run's clocks, in seconds. They stand still within a frame.
namespace Time {

inline constexpr float FixedDelta = 0.02f;
inline constexpr float LongestFrame = 0.1f;

/// Game time of this frame; FixedDelta inside a physics step.
float Delta();
/// Real time of this frame.
float UnscaledDelta();
/// Real frame time, averaged over the last few frames.
float SmoothDelta();

/// Time since the run began.
double Now(Clock clock = Clock::Game);
/// Whether the clock is at or past `moment`, allowing for the rounding of summed frame times.
bool HasReached(Clock clock, double moment);

float Scale();
/// Throws std::invalid_argument for a negative scale.
void SetScale(float scale);

/// 0 until the first frame begins.
std::int64_t FrameNumber();
/// How far game time has come from the last physics step towards the next, from 0 to 1.
float PhysicsStepFraction();

} // namespace Time
} // namespace engine
