/*
 * Opens a window on SDL's offscreen driver and plugs its size, a GL renderer and an SVG back end
 * into a run.
 */
#include "backends/sdl/offscreen.h"

#include <SDL.h>

#include "backends/gl/gl_renderer.h"
#include "backends/svg/sdl_svg.h"
#include "engine/core/runtime.h"

namespace backends {
namespace {

Window OpenUnseenWindow(WindowSize size) {
    // Has to come before the window starts SDL's video, which reads it then.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {"", size};
}

} // namespace

Offscreen::Offscreen(WindowSize size) : _window(OpenUnseenWindow(size)) {}

void Offscreen::PlugInto(engine::Runtime& runtime) const {
    engine::Screen::SetMetrics(_window.Metrics());
    runtime.Provide<engine::RenderBackend>(MakeGlRenderer());
    runtime.Provide<engine::SvgBackend>(std::make_shared<SdlSvg>());
}

} // namespace backends
