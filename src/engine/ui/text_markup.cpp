#include "engine/ui/text_markup.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"black", Color::Black()}, {"white", Color::White()}, {"red", {1, 0, 0}},
    {"green", {0, 1, 0}},      {"blue", {0, 0, 1}},       {"yellow", {1, 1, 0}},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : NamedColors) {
        if (text == name) {
            return color;
        }
    }
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    bits = hasAlpha ? bits : bits << 8 | 0xff;
    const auto channel = [&](int shift) { return (bits >> shift & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open.
class Style {
public:
    TextRun Run(std::string_view text) const {
        return {text, _boldDepth > 0,
                _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

    /// False for what is not a tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view ColorKey = "color=";
        const std::optional<Color> color =
            tag.starts_with(ColorKey) ? ParseColor(tag.substr(ColorKey.size())) : std::nullopt;
        if (color) {
            _colors.push_back(*color);
        } else if (tag == "/color" && !_colors.empty()) {
            _colors.pop_back();
        } else if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b" && _boldDepth > 0) {
            --_boldDepth;
        } else {
            return false;
        }
        return true;
    }

private:
    int _boldDepth = 0;
    std::vector<Color> _colors;
};

} // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    Style style;
    std::size_t start = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        const TextRun before = style.Run(text.substr(start, open - start));
        if (close != text.npos && style.Apply(text.substr(open + 1, close - open - 1))) {
            runs.push_back(before);
            start = close + 1;
        }
    }
    runs.push_back(style.Run(text.substr(start)));
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

} // namespace engine
