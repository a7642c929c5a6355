#include "engine/ui/sprite.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include <fmt/core.h>

#include "engine/ui/svg_text.h"

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::optional<std::string_view> FindAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t equals = tag.find('='); equals != tag.npos; equals = tag.find('=')) {
        std::string_view key = tag.substr(0, tag.find_last_not_of(Blanks, equals - 1) + 1);
        key.remove_prefix(key.find_last_of(Blanks) + 1);
        const std::size_t open = tag.find_first_of("\"'", equals);
        const std::size_t close = open != tag.npos ? tag.find(tag[open], open + 1) : tag.npos;
        if (close == tag.npos) {
            break;
        }
        if (key == name) {
            return tag.substr(open + 1, close - open - 1);
        }
        tag.remove_prefix(close + 1);
    }
    return std::nullopt;
}

/// Whether `text` is exactly as many lengths as `values` has room for.
bool ParseLengths(std::string_view text, std::span<float> values) {
    for (float& value : values) {
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        if (error != std::errc() || !std::isfinite(value) || value < 0) {
            return false;
        }
        text = {end, text.end()};
    }
    return text.find_first_not_of(Blanks) == text.npos;
}

} // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Mark(FileExtension{".svg"});
}

void Sprite::Load(const AssetFile& file) {
    const auto require = [&](bool holds, const std::string& problem) {
        if (!holds) {
            throw AssetError(file.name + ": " + problem);
        }
    };
    const std::size_t start = SvgElementAt(file.bytes);
    require(start != file.bytes.npos, "has no <svg> element");
    if (const auto cut = SvgCutShort(file.bytes)) {
        throw AssetError(fmt::format("{}:{}: {}", file.name, cut->line, cut->problem));
    }
    // A colour that the drawing does not know would come out grey.
    ForEachSvgColour(file.bytes, [&](std::string_view colour, std::size_t at) {
        if (colour != "none" && !colour.starts_with("url(") && !SvgColour(colour)) {
            throw AssetError(fmt::format(R"({}:{}: the colour "{}" does not draw: give it as {})",
                                         file.name, LineAt(file.bytes, at), colour,
                                         SvgColourForms));
        }
    });
    _svg = WithHexColours(file.bytes);
    const auto tag = std::string_view(_svg).substr(start, _svg.find('>', start) - start);

    for (const int axis : {0, 1}) {
        const std::string name = axis == 0 ? "width" : "height";
        const std::string_view text = FindAttribute(tag, name).value_or("");
        require(ParseLengths(text, {&_size[axis], 1}) && _size[axis] > 0,
                "\"" + name + "\" must be a positive number without a unit");
    }
    if (const auto text = FindAttribute(tag, "data-border")) {
        std::array<float, 4> edges{};
        require(ParseLengths(*text, edges) && edges[0] + edges[2] <= _size.x &&
                    edges[1] + edges[3] <= _size.y,
                "\"data-border\" must be four lengths that fit the picture");
        _border = {edges[0], edges[1], edges[2], edges[3]};
    }
}

} // namespace engine
