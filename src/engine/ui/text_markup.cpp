/*
 * Splits a text with tags into runs of one style each. ParseMarkup() looks for tags and cuts the
 * text there, while Style keeps track of those that are open. What Style does not take for a tag
 * stays in the text around it, and a tag left open holds to the end.
 */
#include "engine/ui/text_markup.h"

#include <utility>

#include "engine/math/hex_color.h"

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
    return ParseHexColor(text);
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
        // A colour that cannot be read leaves this empty, and the tag then falls through to false
        // and shows as text.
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
    // Bold tags nest: after two openings, one closing still leaves the text bold.
    int _boldDepth = 0;
    std::vector<Color> _colors;
};

} // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    Style style;
    std::size_t start = 0;
    // The search goes on just after this bracket, so a tag that follows a stray one is still
    // found.
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        // Must be taken before Apply() changes the style, since this text stands before the tag.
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
