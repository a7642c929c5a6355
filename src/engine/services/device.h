#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enums.h"

namespace engine {

/// What a vibration is meant to feel like, for configuration that wants to say so.
enum class HapticKind { None, Selection, Success, Warning, Failure, Light, Medium, Heavy };
ENGINE_ENUM(HapticKind, None, Selection, Success, Warning, Failure, Light, Medium, Heavy)

/// The machine that the game runs on.
namespace Device {

inline constexpr int StrongestAmplitude = 255;

/// `amplitude` goes from 1 to StrongestAmplitude. Does nothing on a device without a motor.
void Vibrate(int milliseconds, int amplitude);

/// Since the device was started, sleep included. Without a back end, since the run began.
std::int64_t UptimeMilliseconds();

/// How much the device can draw, from 1 to 100: a software rasteriser gets 10, a modest machine
/// about 40, a strong one more than 75. 0 when there is no rating.
float PerformanceRating();

} // namespace Device

/// The back end of Device and of Application::OpenLink.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    /// False when nothing could open it.
    virtual bool OpenLink(const std::string& address) = 0;
    virtual std::int64_t UptimeMilliseconds() = 0;
    virtual float PerformanceRating() = 0;
};

} // namespace engine
