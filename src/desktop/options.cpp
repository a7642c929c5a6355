#include "desktop/options.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace desktop {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

backends::WindowSize ParseSize(std::string_view text) {
    constexpr int ShortestSide = 64;
    constexpr int LongestSide = 8192;
    const auto parseSide = [&](std::string_view side) {
        const int pixels = ParseNumber<int>(side).value_or(0);
        if (pixels < ShortestSide || pixels > LongestSide) {
            throw std::invalid_argument(
                fmt::format(R"(--size takes WxH, each from {} to {}, not "{}")", ShortestSide,
                            LongestSide, text));
        }
        return pixels;
    };
    const std::size_t cross = text.find('x');
    return {parseSide(text.substr(0, cross)),
            parseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseNumber<std::uint64_t>(text)) {
        return *seed;
    }
    throw std::invalid_argument(
        fmt::format(R"(--seed takes a whole number from 0 up, not "{}")", text));
}

} // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        const auto value = [&] {
            if (next == arguments.end() || next->empty() || next->starts_with("--")) {
                throw std::invalid_argument(fmt::format("{} needs a value", option));
            }
            return *next++;
        };

        if (option == "--size") {
            options.size = ParseSize(value());
        } else if (option == "--save-dir") {
            options.saveFolder = value();
        } else if (option == "--assets") {
            options.assetFolder = value();
        } else if (option == "--seed") {
            options.seed = ParseSeed(value());
        } else if (option == "--log") {
            options.log = true;
        } else if (option == "--dev") {
            options.dev = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else {
            throw std::invalid_argument(
                fmt::format(R"(there is no option "{}"; --help lists them)", option));
        }
    }
    return options;
}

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
