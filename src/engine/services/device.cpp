/*
 * Passes each call to the run's DeviceBackend, or falls back to a plain answer when there is none.
 */
#include "engine/services/device.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine::Device {

void Vibrate(int milliseconds, int amplitude) {
    auto* device = Runtime::Current().Backend<DeviceBackend>();
    if (device != nullptr && milliseconds > 0 && amplitude > 0) {
        // An amplitude of 300 arrives as 255.
        device->Vibrate(milliseconds, std::min(amplitude, StrongestAmplitude));
    }
}

std::int64_t UptimeMilliseconds() {
    auto* device = Runtime::Current().Backend<DeviceBackend>();
    // The run's clock counts seconds, so 1.5 becomes 1500; the cast drops any fraction of a
    // millisecond.
    return device != nullptr ? device->UptimeMilliseconds()
                             : static_cast<std::int64_t>(Time::Now(Clock::Real) * 1000);
}

float PerformanceRating() {
    auto* device = Runtime::Current().Backend<DeviceBackend>();
    return device != nullptr ? device->PerformanceRating() : 0;
}

} // namespace engine::Device
