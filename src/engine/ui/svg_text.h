#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The forms of a colour that a picture may give, as its mistakes name them.
inline constexpr std::string_view SvgColourForms =
    "#rgb, #rrggbb, rgb(r, g, b) in numbers to 255 or in percentages, or a colour name such as "
    "tomato";

/// Red, green and blue of a colour given in one of the forms above, in any case; nothing for any
/// other text.
std::optional<std::array<std::uint8_t, 3>> SvgColour(std::string_view text);

/// Calls `visit` with each colour that the picture gives, as a fill, a stroke, a stop's colour and
/// the like, in an attribute or a style, and where its text begins in `svg`.
void ForEachSvgColour(std::string_view svg,
                      const std::function<void(std::string_view colour, std::size_t at)>& visit);

/// Where the tag of the <svg> element begins, past any prolog and comment; npos without one.
std::size_t SvgElementAt(std::string_view svg);

/// The picture with every colour that is given by name or by rgb() written as #rrggbb, the form
/// that every drawing of SVG knows.
std::string WithHexColours(std::string_view svg);

/// What is wrong with a picture, and the line from 1 where it is.
struct SvgFault {
    int line = 0;
    std::string problem;
};

/// What keeps the picture from being whole, such as an element that is not closed or a tag that
/// does not end; nothing when it is whole.
std::optional<SvgFault> SvgCutShort(std::string_view svg);

/// The line, from 1, at which `at` lies in `text`.
int LineAt(std::string_view text, std::size_t at);

} // namespace engine
