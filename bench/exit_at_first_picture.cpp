// A library to preload into the game, which then ends as soon as it has shown something.

#include <cstdlib>

#include <dlfcn.h>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    std::_Exit(EXIT_SUCCESS);
}
