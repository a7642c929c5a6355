#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

/// The colour of "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace engine
