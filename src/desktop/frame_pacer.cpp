/*
 * Measures frames and keeps a running due time.
 */
#include "desktop/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace desktop {

float FramePacer::BeginFrame(Clock::time_point now) {
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

FramePacer::Clock::time_point FramePacer::EndFrame(Clock::time_point now, int framesPerSecond) {
    if (framesPerSecond > 0) {
        _due += Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    }
    // A due time already past moves up to `now`, so lost frames are not caught up on.
    _due = std::max(_due, now);
    return _due;
}

} // namespace desktop
