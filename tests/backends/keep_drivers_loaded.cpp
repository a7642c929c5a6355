#include <dlfcn.h>

/// Replaces the C library's. What a graphics driver keeps in its globals would look leaked once the
/// driver is unloaded; while it stays, the leak check can stay on for our own code.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
