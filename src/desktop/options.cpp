/*
 * Fills an `Options` from the command line, one option for each turn of the loop, with `Arguments`
 * doing the reading and the refusing.
 */
#include "desktop/options.h"

#include "desktop/arguments.h"

namespace desktop {

Options ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    Arguments reader(arguments);
    // An option given twice keeps its last value: `--size 400x800 --size 500x900` gives 500x900.
    // Reading goes on after `--help`, so a bad option behind it still throws.
    while (const auto option = reader.NextOption()) {
        if (option == "--size") {
            const auto [width, height] = reader.Size();
            options.size = {width, height};
        } else if (option == "--save-dir") {
            options.saveFolder = reader.Text();
        } else if (option == "--assets") {
            options.assetFolder = reader.Text();
        } else if (option == "--seed") {
            // The argument also sets the type, so seeds up to the largest 64-bit unsigned number
            // are taken.
            options.seed = reader.Number(std::uint64_t{0});
        } else if (option == "--log") {
            options.log = true;
        } else if (option == "--dev") {
            options.dev = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else {
            // A stray word that belongs to no option ends here too.
            reader.RefuseOption();
        }
    }
    return options;
}

// Kept by hand beside the chain in `ParseOptions`. The text ends with a line break, so the caller
// adds none.
std::string_view Usage() {
    return R"(Usage: glimtrail [options]

Hold the left mouse button to run, and drag to steer. Escape goes back.

  --size WxH      the window's size (default: upright, to fit the display)
  --save-dir DIR  where progress is kept (default: ~/.local/share/glimtrail)
  --assets DIR    the game's assets (default: found from the program's own place)
  --seed N        the seed of the random numbers (default: a new one)
  --log           echo the log to standard error
  --dev           F1 opens the developer panel, Space pauses, Return takes a screenshot
  --help          show this text
  --version       show the version
)";
}

} // namespace desktop
