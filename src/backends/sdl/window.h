#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "backends/sdl/sdl_subsystem.h"
#include "engine/services/screen.h"

struct SDL_Window;
union SDL_Event;

namespace backends {

class NoDisplayError : public std::runtime_error {
public:
    NoDisplayError() : std::runtime_error("there is no display to open a window on") {}
};

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// Shows one sentence in a box on a display that a person can see, and waits until it is closed.
/// False, at once, where there is no such display.
bool ShowErrorMessage(const std::string& title, const std::string& sentence);

/// A window of fixed size whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    /// Without a size it is upright and fits the display. Throws NoDisplayError, or
    /// std::runtime_error when the display cannot give such a window.
    Window(const std::string& title, std::optional<WindowSize> size);

    engine::ScreenMetrics Metrics() const;
    /// What OpenGL calls its renderer.
    std::string RendererName() const;

    /// Tells the current run what has happened: the left mouse button is a finger, a minimised
    /// window is a pause, and closing it, SIGINT and SIGTERM quit.
    void DeliverEvents();
    /// Sleeps until there is something to deliver, or for a short while.
    void WaitForEvents();

    /// Shows what has been drawn.
    void Present(bool verticalSync);

private:
    void Deliver(const SDL_Event& event);
    /// From the window's own units, counted from its top left, to screen pixels.
    engine::Vec2 ToScreen(int x, int y) const;

    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<bool> _verticalSync;
};

} // namespace backends
