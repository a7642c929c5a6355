#pragma once

#include "engine/core/time.h"
#include "engine/reactive/stream.h"

// Streams of the frame loop. Their source is the run itself, so a subscription to one needs an
// owner: add it to a group or to an object.
namespace engine {

Stream<> EveryFrame();
Stream<> EveryPhysicsStep();
Stream<> AfterEveryFrame();

/// Fires once, `seconds` after the subscription and never in the same frame, then completes.
Stream<> Timer(float seconds, Clock clock = Clock::Game);

/// Fires every `seconds` from the subscription on, at most once a frame.
Stream<> Interval(float seconds, Clock clock = Clock::Game);

} // namespace engine
