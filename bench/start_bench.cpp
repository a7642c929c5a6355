#include <cstdlib>
#include <stdexcept>

#include "bench/measuring.h"

namespace bench {
namespace {

/// On the display if there is one.
constexpr const char* Command =
    "[ -n \"$DISPLAY\" ] || export SDL_VIDEODRIVER=offscreen; LD_PRELOAD='" GLIMTRAIL_PRELOAD
    "' exec '" GLIMTRAIL_PROGRAM "' --size 540x960 --save-dir '" GLIMTRAIL_SAVE_FOLDER "'";

/// From the start of the game's process to the loader on the screen.
void FirstPicture(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        if (std::system(Command) != 0) {
            throw std::runtime_error("the game did not start");
        }
    }
}

BENCHMARK(FirstPicture)->Iterations(1)->UseRealTime()->Apply(InMillisecondsWithMinimum);

} // namespace
} // namespace bench
