#pragma once

#include <cstdint>

namespace backends {

/// Keeps one of SDL's subsystems running, if it can be started.
class SdlSubsystem {
public:
    /// `flag` is one of the SDL_INIT_ flags.
    explicit SdlSubsystem(std::uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool IsRunning() const { return _running; }

private:
    std::uint32_t _flag;
    bool _running = false;
};

} // namespace backends
