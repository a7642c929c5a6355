#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A stretch of text in one style.
struct TextRun {
    std::string_view text;
    bool bold = false;
    /// Nothing for the label's own colour.
    std::optional<Color> color;
};

/// Splits a RichTextLabel's text at its tags. The runs point into `text`.
std::vector<TextRun> ParseMarkup(std::string_view text);

} // namespace engine
