#include "engine/ui/svg_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace engine {
namespace {

struct NamedColour {
    std::string_view name;
    std::uint32_t rgb;
};

/// The colour names of the web's style sheets, in order.
constexpr NamedColour Names[] = {
    {"aliceblue", 0xf0f8ff},
    {"antiquewhite", 0xfaebd7},
    {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4},
    {"black", 0x000000},
    {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2},
    {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887},
    {"cadetblue", 0x5f9ea0},
    {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},
    {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc},
    {"crimson", 0xdc143c},
    {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},
    {"darkcyan", 0x008b8b},
    {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b},
    {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a},
    {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f},
    {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},
    {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff},
    {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700},
    {"goldenrod", 0xdaa520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xadff2f},
    {"grey", 0x808080},
    {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4},
    {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5},
    {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd},
    {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},
    {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead},
    {"navy", 0x000080},
    {"oldlace", 0xfdf5e6},
    {"olive", 0x808000},
    {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f},
    {"pink", 0xffc0cb},
    {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6},
    {"purple", 0x800080},
    {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f},
    {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57},
    {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},
    {"slateblue", 0x6a5acd},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},
    {"teal", 0x008080},
    {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},
    {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},
    {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5},
    {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
};

constexpr std::string_view Blanks = " \t\r\n";

/// What a picture colours with: as an attribute, `fill="red"`, or in a style, `fill: red`.
constexpr std::string_view Properties[] = {"fill",        "stroke",         "stop-color",
                                           "flood-color", "lighting-color", "color"};

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

std::optional<std::array<std::uint8_t, 3>> Hex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    if (error != std::errc() || end != digits.end()) {
        return std::nullopt;
    }
    if (digits.size() == 3) {
        const auto twice = [](std::uint32_t digit) {
            return static_cast<std::uint8_t>(digit * 17);
        };
        return std::array{twice(value >> 8), twice((value >> 4) & 0xf), twice(value & 0xf)};
    }
    return std::array{static_cast<std::uint8_t>(value >> 16),
                      static_cast<std::uint8_t>((value >> 8) & 0xff),
                      static_cast<std::uint8_t>(value & 0xff)};
}

/// rgb(r, g, b), each a number to 255 or a percentage, all of one kind.
std::optional<std::array<std::uint8_t, 3>> Rgb(std::string_view inside) {
    std::array<std::uint8_t, 3> rgb{};
    std::optional<bool> percent;
    for (std::size_t part = 0; part < rgb.size(); ++part) {
        const std::size_t comma = inside.find(',');
        if ((comma == inside.npos) != (part == rgb.size() - 1)) {
            return std::nullopt;
        }
        std::string_view number = Trimmed(inside.substr(0, comma));
        const bool isPercent = number.ends_with('%');
        if (percent.value_or(isPercent) != isPercent) {
            return std::nullopt;
        }
        percent = isPercent;
        number.remove_suffix(isPercent ? 1 : 0);
        float value = 0;
        const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
        const float most = isPercent ? 100 : 255;
        if (number.empty() || error != std::errc() || end != number.end() || std::isnan(value) ||
            value < 0 || value > most) {
            return std::nullopt;
        }
        rgb[part] = static_cast<std::uint8_t>(std::lround(value / most * 255));
        inside.remove_prefix(comma == inside.npos ? inside.size() : comma + 1);
    }
    return rgb;
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':';
}

/// The value of a colour property whose name ends just before `from`, and where it begins.
std::optional<std::pair<std::string_view, std::size_t>> ValueAfter(std::string_view svg,
                                                                   std::size_t from) {
    std::size_t at = svg.find_first_not_of(Blanks, from);
    if (at == svg.npos) {
        return std::nullopt;
    }
    std::string_view ends;
    if (svg[at] == '=') {
        at = svg.find_first_not_of(Blanks, at + 1);
        if (at == svg.npos || (svg[at] != '"' && svg[at] != '\'')) {
            return std::nullopt;
        }
        ends = svg[at] == '"' ? "\"" : "'";
        ++at;
    } else if (svg[at] == ':') {
        ++at;
        ends = ";\"'}<";
    } else {
        return std::nullopt;
    }
    const std::size_t end = std::min(svg.find_first_of(ends, at), svg.size());
    const std::string_view raw = svg.substr(at, end - at);
    const std::size_t lead = std::min(raw.find_first_not_of(Blanks), raw.size());
    return std::pair(Trimmed(raw), at + lead);
}

/// Where what begins at `at` with `begins` ends, after its `ends`; npos where it does not begin so
/// or never ends.
std::size_t EndOf(std::string_view svg, std::size_t at, std::string_view begins,
                  std::string_view ends) {
    if (!svg.substr(at).starts_with(begins)) {
        return svg.npos;
    }
    const std::size_t end = svg.find(ends, at + begins.size());
    return end == svg.npos ? svg.npos : end + ends.size();
}

/// Adds what a <style> holds from `from` to `to`, less its comments.
void AddStyle(std::string_view svg, std::size_t from, std::size_t to,
              std::vector<std::pair<std::size_t, std::size_t>>& drawn) {
    while (from < to) {
        const std::size_t comment = std::min(svg.find("/*", from), to);
        drawn.emplace_back(from, comment);
        const std::size_t end = svg.find("*/", std::min(comment + 2, to));
        from = end == svg.npos ? to : end + 2;
    }
}

/// The stretches of the picture that may give a colour: its tags, and what a <style> holds. A
/// comment, the prolog, the doctype and the text of a <title> or a <desc> draw nothing.
std::vector<std::pair<std::size_t, std::size_t>> Drawn(std::string_view svg) {
    std::vector<std::pair<std::size_t, std::size_t>> drawn;
    bool inStyle = false;
    std::size_t text = 0;
    for (std::size_t at = svg.find('<'); at != svg.npos; at = svg.find('<', at)) {
        if (inStyle) {
            AddStyle(svg, text, at, drawn);
        }
        std::size_t end = EndOf(svg, at, "<!--", "-->");
        if (const std::size_t data = EndOf(svg, at, "<![CDATA[", "]]>"); data != svg.npos) {
            if (inStyle) {
                AddStyle(svg, at, data, drawn);
            }
            end = data;
        }
        end = end != svg.npos ? end : EndOf(svg, at, "<?", "?>");
        end = end != svg.npos ? end : EndOf(svg, at, "<!", ">");
        if (end == svg.npos) {
            // A tag; a quoted value may hold a '>'.
            end = at + 1;
            for (char quote = 0; end < svg.size() && (quote != 0 || svg[end] != '>'); ++end) {
                if (quote == 0 && (svg[end] == '"' || svg[end] == '\'')) {
                    quote = svg[end];
                } else if (svg[end] == quote) {
                    quote = 0;
                }
            }
            end = std::min(end + 1, svg.size());
            drawn.emplace_back(at, end);
            const bool closing = at + 1 < svg.size() && svg[at + 1] == '/';
            std::size_t nameEnd = at + (closing ? 2 : 1);
            while (nameEnd < end && IsNameCharacter(svg[nameEnd])) {
                ++nameEnd;
            }
            if (svg.substr(at + (closing ? 2 : 1), nameEnd - at - (closing ? 2 : 1)) == "style") {
                inStyle = !closing && svg[end - 2] != '/';
            }
        }
        text = end;
        at = end;
    }
    return drawn;
}

} // namespace

std::optional<std::array<std::uint8_t, 3>> SvgColour(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('#')) {
        return Hex(text.substr(1));
    }
    const std::string lower = Lower(text);
    if (lower.starts_with("rgb(") && lower.ends_with(')')) {
        return Rgb(std::string_view(lower).substr(4, lower.size() - 5));
    }
    const auto named = std::ranges::lower_bound(Names, lower, {}, &NamedColour::name);
    if (named == std::end(Names) || named->name != lower) {
        return std::nullopt;
    }
    return std::array{static_cast<std::uint8_t>(named->rgb >> 16),
                      static_cast<std::uint8_t>((named->rgb >> 8) & 0xff),
                      static_cast<std::uint8_t>(named->rgb & 0xff)};
}

void ForEachSvgColour(std::string_view svg,
                      const std::function<void(std::string_view colour, std::size_t at)>& visit) {
    const auto drawn = Drawn(svg);
    // The stretches are in order and apart.
    const auto isDrawn = [&drawn](std::size_t at) {
        const auto after =
            std::ranges::upper_bound(drawn, at, {}, &std::pair<std::size_t, std::size_t>::first);
        return after != drawn.begin() && at < std::prev(after)->second;
    };
    for (const std::string_view property : Properties) {
        for (std::size_t at = svg.find(property); at != svg.npos;
             at = svg.find(property, at + property.size())) {
            const std::size_t end = at + property.size();
            if (!isDrawn(at)) {
                continue;
            }
            // "fill:red" is a style's, and "xlink:fill" no colour.
            if ((at > 0 && IsNameCharacter(svg[at - 1])) ||
                (end < svg.size() && IsNameCharacter(svg[end]) && svg[end] != ':')) {
                continue;
            }
            if (const auto value = ValueAfter(svg, end)) {
                visit(value->first, value->second);
            }
        }
    }
}

std::size_t SvgElementAt(std::string_view svg) {
    for (const auto& [from, to] : Drawn(svg)) {
        constexpr std::string_view Tag = "<svg";
        if (svg.substr(from, to - from).starts_with(Tag) && from + Tag.size() < to &&
            !IsNameCharacter(svg[from + Tag.size()])) {
            return from;
        }
    }
    return svg.npos;
}

std::string WithHexColours(std::string_view svg) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::vector<std::string> hex;
    ForEachSvgColour(svg, [&](std::string_view colour, std::size_t at) {
        if (colour.starts_with('#')) {
            return;
        }
        if (const auto rgb = SvgColour(colour)) {
            spans.emplace_back(at, colour.size());
            hex.push_back(fmt::format("#{:02x}{:02x}{:02x}", (*rgb)[0], (*rgb)[1], (*rgb)[2]));
        }
    });
    std::vector<std::size_t> order(spans.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::ranges::sort(order, {}, [&](std::size_t i) { return spans[i].first; });
    std::string written;
    std::size_t copied = 0;
    for (const std::size_t i : order) {
        written.append(svg.substr(copied, spans[i].first - copied));
        written += hex[i];
        copied = spans[i].first + spans[i].second;
    }
    written.append(svg.substr(copied));
    return written;
}

std::optional<SvgFault> SvgCutShort(std::string_view svg) {
    struct Open {
        std::string_view name;
        std::size_t at;
    };
    std::vector<Open> open;
    for (std::size_t at = svg.find('<'); at != svg.npos; at = svg.find('<', at + 1)) {
        const auto skip = [&](std::string_view begins,
                              std::string_view ends) -> std::optional<bool> {
            if (svg.substr(at).starts_with(begins)) {
                const std::size_t end = svg.find(ends, at + begins.size());
                if (end == svg.npos) {
                    return false;
                }
                at = end + ends.size() - 1;
                return true;
            }
            return std::nullopt;
        };
        std::optional<bool> skipped = skip("<!--", "-->");
        skipped = skipped ? skipped : skip("<![CDATA[", "]]>");
        skipped = skipped ? skipped : skip("<?", "?>");
        skipped = skipped ? skipped : skip("<!", ">");
        if (skipped == false) {
            return SvgFault{LineAt(svg, at),
                            "ends early, within what begins here: the picture is "
                            "cut short"};
        }
        if (skipped) {
            continue;
        }
        // A quoted value may hold a '>'.
        std::size_t end = at + 1;
        for (char quote = 0; end < svg.size() && (quote != 0 || svg[end] != '>'); ++end) {
            if (quote == 0 && (svg[end] == '"' || svg[end] == '\'')) {
                quote = svg[end];
            } else if (svg[end] == quote) {
                quote = 0;
            }
        }
        if (end >= svg.size()) {
            return SvgFault{LineAt(svg, at),
                            "ends early, within this tag: the picture is cut short"};
        }
        const bool closing = svg[at + 1] == '/';
        const std::size_t nameAt = at + (closing ? 2 : 1);
        std::size_t nameEnd = nameAt;
        while (nameEnd < end && IsNameCharacter(svg[nameEnd])) {
            ++nameEnd;
        }
        const std::string_view name = svg.substr(nameAt, nameEnd - nameAt);
        if (closing) {
            if (open.empty() || open.back().name != name) {
                return SvgFault{
                    LineAt(svg, at),
                    fmt::format("closes <{}>, where {} open", name,
                                open.empty() ? std::string("no element is")
                                             : fmt::format("<{}> of line {} is", open.back().name,
                                                           LineAt(svg, open.back().at)))};
            }
            open.pop_back();
        } else if (svg[end - 1] != '/') {
            open.push_back({name, at});
        }
        at = end;
    }
    if (!open.empty()) {
        return SvgFault{LineAt(svg, open.back().at),
                        fmt::format("ends early: this <{}> is not closed, so only a part of the "
                                    "picture would be drawn",
                                    open.back().name)};
    }
    return std::nullopt;
}

int LineAt(std::string_view text, std::size_t at) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n'));
}

} // namespace engine
