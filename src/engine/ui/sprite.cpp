/*
 * Loads a sprite from an SVG file: ReadSvg checks the markup and rewrites it for drawing, and Load
 * keeps the result with its size and border. A fault in either step becomes an AssetError that
 * names the file.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/core.h>

#include "engine/ui/svg_drawing.h"
#include "engine/ui/svg_text.h"

namespace engine {
namespace {

/// Whether `text` is exactly as many lengths as `values` has room for, apart by blanks.
bool ParseLengths(std::string_view text, std::span<float> values) {
    constexpr std::string_view Blanks = " \t\r\n";
    for (float& value : values) {
        // Where only blanks are left the search gives npos, which min turns into the whole rest.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
        const std::size_t end = std::min(text.find_first_of(Blanks), text.size());
        const auto length = SvgLength(text.substr(0, end));
        if (!length) {
            return false;
        }
        value = *length;
        text.remove_prefix(end);
    }
    // Anything but blanks after the last length fails, so a fifth one is refused.
    return text.find_first_not_of(Blanks) == text.npos;
}

} // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Mark(FileExtension{".svg"});
}

void Sprite::Load(const AssetFile& file) {
    // A mistake in the markup at its column as well, as a compiler names one.
    const auto refuse = [&](const SvgFault& fault) {
        // A line or column of 0 is left out of the message; a border's fault gives its line alone.
        throw AssetError(
            fault.column > 0
                ? fmt::format("{}:{}:{}: {}", file.name, fault.line, fault.column, fault.problem)
            : fault.line > 0 ? fmt::format("{}:{}: {}", file.name, fault.line, fault.problem)
                             : fmt::format("{}: {}", file.name, fault.problem));
    };
    SvgDrawing drawing;
    try {
        drawing = ReadSvg(file.bytes);
    } catch (const SvgError& error) {
        refuse(error.Fault());
    }
    _svg = std::move(drawing.svg);
    _size = {drawing.width, drawing.height};
    if (drawing.border) {
        std::array<float, 4> edges{};
        // Opposite edges may meet but not overlap: in a picture 40 wide, left 24 and right 16
        // pass, while 24 and 20 are refused.
        if (!ParseLengths(*drawing.border, edges) || edges[0] + edges[2] > _size.x ||
            edges[1] + edges[3] > _size.y) {
            refuse({.line = drawing.borderLine,
                    .problem = "\"data-border\" must be four lengths that fit the picture"});
        }
        _border = {edges[0], edges[1], edges[2], edges[3]};
    }
}

} // namespace engine
