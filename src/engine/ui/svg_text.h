#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The text without the blanks of XML and CSS around it.
std::string_view SvgTrimmed(std::string_view text);

/// The text with its letters A to Z in lower case, as CSS compares names.
std::string SvgLower(std::string_view text);

/// The forms of a colour that a picture may give, as its mistakes name them.
inline constexpr std::string_view SvgColourForms =
    "#rgb, #rrggbb, rgb(r, g, b) in numbers to 255 or in percentages, or a colour name such as "
    "tomato";

/// Red, green and blue of a colour given in one of the forms above, in any case; nothing for any
/// other text.
std::optional<std::array<std::uint8_t, 3>> SvgColour(std::string_view text);

/// The forms of a length that a picture may give, as its mistakes name them.
inline constexpr std::string_view SvgLengthForms =
    "a number, which means px, or a number in px, pt, pc, mm, cm or in, such as 256 or 256px";

/// A length in px, from a number with one of the units above, as SVG turns them into px; nothing
/// for any other text, or for one below zero.
std::optional<float> SvgLength(std::string_view text);

/// An opacity from 0 to 1, from a number or a percentage, held within those bounds as SVG holds
/// it; nothing for any other text.
std::optional<float> SvgOpacity(std::string_view text);

/// A path's data with a blank after each flag of an arc, which may be written without one
/// ("a5 5 0 011 1"), so that a reader that takes "011" for one number reads it too.
std::string SvgSpacedArcFlags(std::string_view data);

} // namespace engine
