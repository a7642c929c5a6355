#include "engine/ui/svg_tree.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <tuple>

#include <fmt/core.h>

#include "engine/core/text_place.h"

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':' || c == '.' || (static_cast<unsigned char>(c) & 0x80U) != 0;
}

void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// The value with its character references replaced; one that is not known stays as written.
std::string Unescaped(std::string_view raw) {
    constexpr std::pair<std::string_view, char> Named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    std::string value;
    value.reserve(raw.size());
    for (std::size_t at = 0; at < raw.size(); ++at) {
        const std::size_t end = raw[at] == '&' ? raw.find(';', at) : raw.npos;
        if (end == raw.npos) {
            value += raw[at];
            continue;
        }
        const std::string_view name = raw.substr(at + 1, end - at - 1);
        bool known = false;
        for (const auto& [entity, c] : Named) {
            if (name == entity) {
                value += c;
                known = true;
            }
        }
        if (!known && name.starts_with('#')) {
            const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
            const std::string_view digits = name.substr(hex ? 2 : 1);
            std::uint32_t code = 0;
            const auto [past, error] =
                std::from_chars(digits.begin(), digits.end(), code, hex ? 16 : 10);
            known = !digits.empty() && error == std::errc() && past == digits.end() && code > 0 &&
                    code < 0x110000;
            if (known) {
                AppendUtf8(value, code);
            }
        }
        if (known) {
            at = end;
        } else {
            value += raw[at];
        }
    }
    return value;
}

} // namespace

SvgError::SvgError(std::string_view svg, std::size_t at, std::string problem)
    : std::runtime_error(problem),
      _fault{at == std::string_view::npos ? 0 : LineIn(svg, at), std::move(problem)},
      _at(at) {}

const SvgAttribute* SvgElement::Attribute(std::string_view attribute) const {
    for (const SvgAttribute& each : attributes) {
        if (each.name == attribute) {
            return &each;
        }
    }
    return nullptr;
}

std::vector<SvgElement> ReadSvgElements(std::string_view svg) {
    std::vector<SvgElement> elements;
    std::size_t open = SvgElement::None;
    std::size_t depth = 0;
    const auto addText = [&](std::size_t from, std::size_t to) {
        if (open != SvgElement::None && from < to) {
            elements[open].text.emplace_back(svg.substr(from, to - from), from);
        }
    };
    std::size_t text = 0;
    for (std::size_t at = svg.find('<'); at != svg.npos; at = svg.find('<', text)) {
        addText(text, at);
        const auto skip = [&](std::string_view begins, std::string_view ends) {
            if (!svg.substr(at).starts_with(begins)) {
                return false;
            }
            const std::size_t end = svg.find(ends, at + begins.size());
            if (end == svg.npos) {
                throw SvgError(svg, at,
                               "ends early, within what begins here: the picture is cut short");
            }
            text = end + ends.size();
            return true;
        };
        if (skip("<![CDATA[", "]]>")) {
            addText(at + 9, text - 3);
            continue;
        }
        if (skip("<!--", "-->") || skip("<?", "?>") || skip("<!", ">")) {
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
            throw SvgError(svg, at, "ends early, within this tag: the picture is cut short");
        }
        text = end + 1;
        const bool closing = svg[at + 1] == '/';
        std::size_t nameEnd = at + (closing ? 2 : 1);
        while (nameEnd < end && IsNameCharacter(svg[nameEnd])) {
            ++nameEnd;
        }
        const std::string_view name =
            svg.substr(at + (closing ? 2 : 1), nameEnd - at - (closing ? 2 : 1));
        if (closing) {
            if (open == SvgElement::None || elements[open].name != name) {
                throw SvgError(
                    svg, at,
                    fmt::format("closes <{}>, where {} open", name,
                                open == SvgElement::None
                                    ? std::string("no element is")
                                    : fmt::format("<{}> of line {} is", elements[open].name,
                                                  LineIn(svg, elements[open].at))));
            }
            open = elements[open].parent;
            --depth;
            continue;
        }
        if (name.empty()) {
            throw SvgError(svg, at, "has a '<' that begins no tag: write it as &lt;");
        }
        SvgElement element{.name = name, .at = at, .parent = open};
        const bool empty = svg[end - 1] == '/';
        // The attributes: name="value" or name='value', apart.
        for (std::size_t from = nameEnd; from < end - (empty ? 1 : 0);) {
            from = svg.find_first_not_of(Blanks, from);
            if (from >= end - (empty ? 1 : 0)) {
                break;
            }
            std::size_t to = from;
            while (to < end && IsNameCharacter(svg[to])) {
                ++to;
            }
            const std::size_t equals = svg.find_first_not_of(Blanks, to);
            const std::size_t quote = equals < end && svg[equals] == '='
                                          ? svg.find_first_not_of(Blanks, equals + 1)
                                          : svg.npos;
            if (to == from || quote >= end || (svg[quote] != '"' && svg[quote] != '\'')) {
                throw SvgError(svg, from,
                               fmt::format("<{}> has a broken attribute here: write each as "
                                           "name=\"value\"",
                                           name));
            }
            const std::size_t close = svg.find(svg[quote], quote + 1);
            const std::string_view raw = svg.substr(quote + 1, close - quote - 1);
            element.attributes.push_back({svg.substr(from, to - from), Unescaped(raw), quote + 1,
                                          raw.find('&') == raw.npos});
            from = close + 1;
        }
        // Which of two the drawing would take is not SVG's to say: it is no picture.
        std::vector<const SvgAttribute*> byName;
        for (const SvgAttribute& attribute : element.attributes) {
            byName.push_back(&attribute);
        }
        std::ranges::sort(byName, [](const SvgAttribute* a, const SvgAttribute* b) {
            return std::tie(a->name, a->at) < std::tie(b->name, b->at);
        });
        const auto twice = std::ranges::adjacent_find(
            byName,
            [](const SvgAttribute* a, const SvgAttribute* b) { return a->name == b->name; });
        if (twice != byName.end()) {
            throw SvgError(svg, (*std::next(twice))->at,
                           fmt::format("<{}> has \"{}\" twice: give each attribute once", name,
                                       (*twice)->name));
        }
        if (open != SvgElement::None) {
            elements[open].children.push_back(elements.size());
        }
        elements.push_back(std::move(element));
        if (!empty) {
            open = elements.size() - 1;
            if (++depth > SvgMostDepth) {
                throw SvgError(svg, at,
                               fmt::format("this <{}> lies more than {} elements deep, deeper "
                                           "than a picture may nest",
                                           name, SvgMostDepth));
            }
        }
    }
    if (open != SvgElement::None) {
        throw SvgError(svg, elements[open].at,
                       fmt::format("ends early: this <{}> is not closed, so only a part of the "
                                   "picture would be drawn",
                                   elements[open].name));
    }
    return elements;
}

} // namespace engine
