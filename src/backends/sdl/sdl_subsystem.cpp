/*
 * Starts an SDL subsystem with standard error muted, and quits it on destruction only if that
 * start succeeded.
 */
#include "backends/sdl/sdl_subsystem.h"

#include <SDL.h>

#include "backends/posix/system.h"

namespace backends {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : _flag(flag) {
    const QuietStandardError quiet;
    _running = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
    if (_running) {
        SDL_QuitSubSystem(_flag);
    }
}

} // namespace backends
