#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backends/sdl/window.h"

namespace desktop {

/// What the command line asks for. What it leaves out is empty.
struct Options {
    std::optional<backends::WindowSize> size;
    std::string saveFolder;
    std::string assetFolder;
    std::optional<std::uint64_t> seed;
    bool log = false;
    bool dev = false;
    bool help = false;
    bool version = false;
};

/// `arguments` leaves out the program's name. Throws std::invalid_argument for a bad option.
Options ParseOptions(std::span<const std::string_view> arguments);

std::string_view Usage();

} // namespace desktop
