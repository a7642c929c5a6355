#pragma once

#include "backends/sdl/window.h"

namespace engine {
class Runtime;
}

namespace backends {

/// A screen that nobody sees, for pictures without a display. Make it before the run that draws on
/// it, and keep it until that run has ended.
class Offscreen {
public:
    /// Throws std::runtime_error when there is no OpenGL ES 3.
    explicit Offscreen(WindowSize size);

    /// Gives the run this screen's size, and the back ends that draw.
    void PlugInto(engine::Runtime& runtime) const;
    const Window& GetWindow() const { return _window; }

private:
    Window _window;
};

} // namespace backends
