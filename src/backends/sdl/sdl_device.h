#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backends/sdl/sdl_subsystem.h"
#include "engine/services/device.h"

namespace backends {

/// What a machine's rating is worked out from. Timing a trial instead would cost too long, and
/// would rate a busy machine low for good.
struct MachineFacts {
    /// What OpenGL calls its renderer; empty when that is not known.
    std::string_view renderer;
    int cores = 0;
    int memoryMegabytes = 0;
};

/// On the scale of engine::Device::PerformanceRating.
float RateMachine(const MachineFacts& machine);

/// The machine, with its first rumble motor if it has one.
class SdlDevice : public engine::DeviceBackend {
public:
    /// `renderer` is what OpenGL calls its renderer.
    explicit SdlDevice(std::string renderer);
    ~SdlDevice() override;

    void Vibrate(int milliseconds, int amplitude) override;
    bool OpenLink(const std::string& address) override;
    std::int64_t UptimeMilliseconds() override;
    float PerformanceRating() override;

private:
    struct Motor;

    std::string _renderer;
    SdlSubsystem _haptics;
    std::unique_ptr<Motor> _motor;
};

} // namespace backends
