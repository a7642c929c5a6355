#include "backends/sdl/window.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/input/input_feed.h"

namespace backends {
namespace {

constexpr int MouseFinger = 0;

bool HasDisplay() {
    // SDL falls back on these by itself, and the game would then run where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (chosen != nullptr && driver == chosen);
}

WindowSize SizeThatFitsDisplay() {
    constexpr int TallestWindow = 1920;
    constexpr int PercentOfDisplay = 90;
    SDL_Rect room{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &room);
    const int tallest = std::min(room.h, room.w * 16 / 9) * PercentOfDisplay / 100;
    const int unit = std::max(std::min(tallest, TallestWindow) / 16, 1);
    return {9 * unit, 16 * unit};
}

std::optional<engine::Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::Key::Escape;
        case SDLK_SPACE:
            return engine::Key::Space;
        case SDLK_RETURN:
            return engine::Key::Return;
        case SDLK_F1:
            return engine::Key::F1;
        default:
            return std::nullopt;
    }
}

void DeliverWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine::InputFeed::CancelTouches();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            engine::InputFeed::CancelTouches();
            engine::Runtime::Current().SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            engine::Runtime::Current().SetPaused(false);
            break;
        default:
            break;
    }
}

// The program's own process while a box is up, and 0 otherwise.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): fork's handler sees no other.
std::atomic<pid_t> boxOwner = 0;

extern "C" void EndWithBoxOwner() {
    const pid_t owner = boxOwner.load();
    if (owner == 0) {
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The owner may have ended before that was asked.
    if (getppid() != owner) {
        _exit(1);
    }
}

/// While a box is up, SIGINT and SIGTERM end the program, as they do by default, and the box goes
/// with it. The library would have them only ask its event queue to quit, which the box's own
/// loop never reads, so that a launcher or a script could not end a program whose box waits for a
/// person; and it draws the box in a process of its own, which would outlive the program.
class BoxThatEndsWhenAsked {
public:
    BoxThatEndsWhenAsked() {
        // A process that the library starts meanwhile is ended by the system when this one ends.
        static const bool watched = pthread_atfork(nullptr, nullptr, &EndWithBoxOwner) == 0;
        if (watched) {
            boxOwner = getpid();
        }
        struct sigaction ending{};
        ending.sa_handler = SIG_DFL;
        sigemptyset(&ending.sa_mask);
        for (std::size_t i = 0; i < Stopping.size(); ++i) {
            sigaction(Stopping.at(i), &ending, &_before.at(i));
        }
    }
    BoxThatEndsWhenAsked(const BoxThatEndsWhenAsked&) = delete;
    BoxThatEndsWhenAsked& operator=(const BoxThatEndsWhenAsked&) = delete;

    ~BoxThatEndsWhenAsked() {
        for (std::size_t i = 0; i < Stopping.size(); ++i) {
            sigaction(Stopping.at(i), &_before.at(i), nullptr);
        }
        boxOwner = 0;
    }

private:
    static constexpr std::array Stopping = {SIGINT, SIGTERM};
    std::array<struct sigaction, Stopping.size()> _before{};
};

} // namespace

bool ShowErrorMessage(const std::string& title, const std::string& sentence) {
    const SdlSubsystem video(SDL_INIT_VIDEO);
    const std::string_view driver = video.IsRunning() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy") {
        return false;
    }
    const BoxThatEndsWhenAsked endsWhenAsked;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(),
                                    nullptr) == 0;
}

Window::Window(const std::string& title, std::optional<WindowSize> size)
    : _video(SDL_INIT_VIDEO),
      _window(nullptr, &SDL_DestroyWindow),
      _context(nullptr, &SDL_GL_DeleteContext) {
    if (!_video.IsRunning() || !HasDisplay()) {
        throw NoDisplayError();
    }

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Otherwise holding a key would open the input method's accent menu.
    SDL_StopTextInput();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const auto [width, height] = size ? *size : SizeThatFitsDisplay();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        throw std::runtime_error(std::string("the display offers no OpenGL ES 3 (") +
                                 SDL_GetError() + ")");
    }
}

engine::ScreenMetrics Window::Metrics() const {
    engine::ScreenMetrics metrics;
    SDL_GL_GetDrawableSize(_window.get(), &metrics.width, &metrics.height);
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    if (SDL_GetDisplayDPI(display, &metrics.density, nullptr, nullptr) != 0) {
        metrics.density = 0;
    }
    return metrics;
}

std::string Window::RendererName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

void Window::DeliverEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Deliver(event);
    }
}

void Window::WaitForEvents() {
    // A signal becomes an event only once the wait is over.
    constexpr int LongestWaitMilliseconds = 200;
    SDL_WaitEventTimeout(nullptr, LongestWaitMilliseconds);
}

void Window::Present(bool verticalSync) {
    if (_verticalSync != verticalSync) {
        _verticalSync = verticalSync;
        SDL_GL_SetSwapInterval(verticalSync ? 1 : 0);
    }
    SDL_GL_SwapWindow(_window.get());
}

void Window::Deliver(const SDL_Event& event) {
    namespace Feed = engine::InputFeed;
    switch (event.type) {
        case SDL_QUIT:
            engine::Runtime::Current().Quit();
            break;
        case SDL_WINDOWEVENT:
            DeliverWindowEvent(event.window);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // A tiling window manager resizes even a window of fixed size.
                engine::Screen::SetMetrics(Metrics());
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto feed =
                    event.button.state == SDL_PRESSED ? Feed::FingerDown : Feed::FingerUp;
                feed(MouseFinger, ToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Feed::FingerMove(MouseFinger, ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Feed::TurnWheel({ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                             {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym.sym); key && event.key.repeat == 0) {
                Feed::KeyDown(*key);
            }
            break;
        default:
            break;
    }
}

engine::Vec2 Window::ToScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const engine::Vec2 pixelCentre = engine::Vec2(x, height - 1 - y) + 0.5f;
    return pixelCentre * engine::Screen::Size() / engine::Vec2(width, height);
}

} // namespace backends
