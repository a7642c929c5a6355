/*
 * Rates the machine from its renderer's name, cores and memory, and passes vibration, links and
 * uptime on to SDL and the system clock. The constructor looks for a motor once; without one,
 * Vibrate does nothing.
 */
#include "backends/sdl/sdl_device.h"

#include <algorithm>

#include <SDL.h>

#include "backends/posix/system.h"

namespace backends {

float RateMachine(const MachineFacts& machine) {
    constexpr float BestSoftwareRating = 10;
    constexpr float RatingOfAnyGpu = 20;
    constexpr float RatingPerCore = 3;
    constexpr float RatingPerGigabyte = 2;
    constexpr float MostPerPart = 40;

    if (machine.renderer.empty()) {
        return 0;
    }
    // The names are matched anywhere in the renderer's, case included. With 4 cores such a
    // renderer rates 4, with 16 it rates 10, below the 20 at which any other starts.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"}) {
        if (machine.renderer.find(name) != std::string_view::npos) {
            // Its speed goes with the number of cores.
            return std::min(static_cast<float>(machine.cores), BestSoftwareRating);
        }
    }
    const float gigabytes = static_cast<float>(machine.memoryMegabytes) / 1024;
    // 8 cores and 16384 MB give 20 + 24 + 32 = 76. Both parts are capped at 40, so the sum cannot
    // pass 100.
    return RatingOfAnyGpu +
           std::min(RatingPerCore * static_cast<float>(machine.cores), MostPerPart) +
           std::min(RatingPerGigabyte * gigabytes, MostPerPart);
}

struct SdlDevice::Motor {
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> haptic;
};

SdlDevice::SdlDevice(std::string renderer)
    : _renderer(std::move(renderer)), _haptics(SDL_INIT_HAPTIC) {
    const int count = _haptics.IsRunning() ? SDL_NumHaptics() : 0;
    // Stops at the first device that opens and can rumble; one that opens but cannot is closed at
    // the end of its turn.
    for (int index = 0; index < count && !_motor; ++index) {
        Motor motor{{SDL_HapticOpen(index), &SDL_HapticClose}};
        if (motor.haptic && SDL_HapticRumbleInit(motor.haptic.get()) == 0) {
            _motor = std::make_unique<Motor>(std::move(motor));
        }
    }
}

// Defined here because destroying _motor needs the whole Motor type. Members go in reverse order,
// so the motor is closed before _haptics quits its subsystem.
SdlDevice::~SdlDevice() = default;

void SdlDevice::Vibrate(int milliseconds, int amplitude) {
    if (_motor) {
        // SDL takes a strength from 0 to 1; the cast keeps the fraction.
        const float strength = static_cast<float>(amplitude) / engine::Device::StrongestAmplitude;
        SDL_HapticRumblePlay(_motor->haptic.get(), strength, milliseconds);
    }
}

bool SdlDevice::OpenLink(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

std::int64_t SdlDevice::UptimeMilliseconds() {
    // Without the namespace this would call itself for ever.
    return backends::UptimeMilliseconds();
}

float SdlDevice::PerformanceRating() {
    return RateMachine({_renderer, SDL_GetCPUCount(), SDL_GetSystemRAM()});
}

} // namespace backends
