#pragma once

#include <chrono>

#include "engine/async/waits.h"

namespace Quellum::Extensions::TimeSpanExtension {

/// A wait of that much game time. Even a zero span resumes in a later frame.
inline engine::FrameWait GetAwaiter(std::chrono::duration<float> timeSpan) {
    return engine::Seconds(timeSpan.count());
}

} // namespace Quellum::Extensions::TimeSpanExtension
