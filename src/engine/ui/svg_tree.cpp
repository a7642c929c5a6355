/*
 * Reads a picture's markup in one pass into a flat list of elements in document order, linked to
 * parents and children by index. The reader jumps from one '<' to the next, hands a doctype to
 * References, which gathers the entities declared there, and has the same object replace the
 * references in attribute values and in the text of style elements. Each replaced text keeps a
 * list of moves, from which PlaceOf finds where a character was written. Markup that is cut short,
 * badly nested or otherwise broken ends the reading with an SvgError that carries its place.
 */
#include "engine/ui/svg_tree.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/core/text_place.h"
#include "engine/ui/svg_text.h"

namespace engine {
namespace {

// The four blanks of XML. Form feed is not among them, though SvgTrimmed strips it as CSS does.
constexpr std::string_view Blanks = " \t\r\n";

// Any byte with its top bit set passes, so that names in UTF-8 are taken whole without being
// decoded.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':' || c == '.' || (static_cast<unsigned char>(c) & 0x80U) != 0;
}

// The first byte tells the length of the sequence and each later byte carries six bits: 0x20AC
// becomes E2 82 AC. The caller has to keep `code` below 0x110000, as nothing is checked here.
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

// A digit, '-' or '.' may stand within a name but not begin it. Replaced uses this to tell a
// reference from a stray '&': in "a & b; c" the text between '&' and ';' has blanks, so it is left
// as written.
bool IsName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, IsNameCharacter) &&
           !(name[0] >= '0' && name[0] <= '9') && name[0] != '-' && name[0] != '.';
}

/// The namespace of SVG's elements, which a prefix may name.
constexpr std::string_view SvgNamespace = "http://www.w3.org/2000/svg";

/// How many times its own size the entities of a picture may make it, above a floor for a small
/// picture: far more than a name for a colour or a namespace needs, and still in step with it.
constexpr std::size_t MostEntityGrowth = 16;
constexpr std::size_t MostEntityGrowthFloor = std::size_t{1} << 20;

/// Replaces the references in a picture's text: to characters, to the entities that XML names
/// itself and to those that the picture's doctype declares.
class References {
public:
    // Keeps a view of the picture, which must outlive this object: the names of the entities point
    // into it too.
    explicit References(std::string_view svg)
        : _svg(svg), _budget(MostEntityGrowth * svg.size() + MostEntityGrowthFloor) {}

    /// The text with its references replaced; `raw` begins at `at` in the picture. A '&' that
    /// begins no reference stays as written.
    SvgText Replaced(std::string_view raw, std::size_t at) {
        constexpr std::pair<std::string_view, char> Named[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        SvgText text{.at = at};
        text.value.reserve(raw.size());
        for (std::size_t from = 0; from < raw.size(); ++from) {
            // Without a ';' further on, `end` is npos and the '&' is copied like any other
            // character.
            const std::size_t end = raw[from] == '&' ? raw.find(';', from) : raw.npos;
            if (end == raw.npos) {
                text.value += raw[from];
                continue;
            }
            const std::string_view name = raw.substr(from + 1, end - from - 1);
            std::string replacement;
            bool known = false;
            for (const auto& [entity, c] : Named) {
                if (name == entity) {
                    replacement = c;
                    known = true;
                }
            }
            if (!known && name.starts_with('#')) {
                const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
                const std::string_view digits = name.substr(hex ? 2 : 1);
                std::uint32_t code = 0;
                const auto [past, error] =
                    std::from_chars(digits.begin(), digits.end(), code, hex ? 16 : 10);
                // The digits must fill the whole reference and give a code from 1 to 0x10FFFF.
                // Otherwise the reference is not known, and its '&' is copied as plain text.
                known = !digits.empty() && error == std::errc() && past == digits.end() &&
                        code > 0 && code < 0x110000;
                if (known) {
                    AppendUtf8(replacement, code);
                }
            }
            if (!known && IsName(name)) {
                const auto declared = _entities.find(name);
                if (declared == _entities.end()) {
                    throw SvgError::InMarkup(
                        _svg, at + from,
                        fmt::format("names the entity \"&{};\", which the picture's "
                                    "doctype does not declare with its value: write "
                                    "what it stands for",
                                    name));
                }
                // The stored value had its own references replaced when it was declared, so it
                // goes in as it is, with no recursion.
                replacement = declared->second;
                known = true;
                // The sum runs over the life of this object and counts replacements within other
                // entities' values too, so entities that name each other several times over are
                // stopped while they are being declared. A picture of 1000 bytes may spend 16 *
                // 1000 + 1048576 = 1064576 bytes.
                if ((_spent += replacement.size()) > _budget) {
                    throw SvgError(_svg, at + from,
                                   fmt::format("the entities would make the picture grow past {} "
                                               "times its size, which would be slow to read: "
                                               "name them less",
                                               MostEntityGrowth));
                }
            }
            if (!known) {
                text.value += raw[from];
                continue;
            }
            // Two moves frame the replacement: its characters all lead back to the '&', and those
            // after it count on from behind the ';'. For "a&amp;b" at 10 the value is "a&b" with
            // the moves {1, 11, false} and {2, 16, true}.
            text.moves.push_back({text.value.size(), at + from, false});
            text.value += replacement;
            text.moves.push_back({text.value.size(), at + end + 1, true});
            from = end;
        }
        return text;
    }

    /// Reads the doctype that begins at `at`, with the entities that it declares; returns where
    /// it ends.
    std::size_t ReadDoctype(std::size_t at) {
        // Starts behind the "<!". Quotes are passed whole, since a '>' or '[' within one does not
        // end the doctype or open its declarations.
        for (std::size_t from = at + 2; from < _svg.size(); ++from) {
            const char c = _svg[from];
            if (c == '"' || c == '\'') {
                from = EndOfQuote(at, from);
            } else if (c == '[') {
                from = ReadDeclarations(at, from + 1);
            } else if (c == '>') {
                return from + 1;
            }
        }
        throw SvgError::InMarkup(_svg, at,
                                 "ends early, within what begins here: the picture is cut short");
    }

private:
    /// Where the quote that begins at `from` ends.
    std::size_t EndOfQuote(std::size_t doctype, std::size_t from) const {
        const std::size_t end = _svg.find(_svg[from], from + 1);
        if (end == _svg.npos) {
            throw SvgError::InMarkup(
                _svg, doctype, "ends early, within what begins here: the picture is cut short");
        }
        return end;
    }

    /// Reads the declarations within the doctype's brackets from `from`; returns where the
    /// closing bracket is.
    std::size_t ReadDeclarations(std::size_t doctype, std::size_t from) {
        for (; from < _svg.size(); ++from) {
            const std::string_view rest = _svg.substr(from);
            if (rest.starts_with(']')) {
                return from;
            }
            // Has to come before the test for "<!", which a comment also begins with. Comments and
            // instructions are passed whole, so a ']' or a declaration within them has no effect.
            if (rest.starts_with("<!--") || rest.starts_with("<?")) {
                const std::size_t end = _svg.find(rest[1] == '!' ? "-->" : "?>", from);
                if (end == _svg.npos) {
                    break;
                }
                // Leaves `from` inside the closing mark; the loop's step and the characters left
                // of the mark, which begin nothing, do the rest.
                from = end + 1;
            } else if (rest.starts_with("<!")) {
                from = ReadDeclaration(doctype, from);
            }
        }
        throw SvgError::InMarkup(_svg, doctype,
                                 "ends early, within what begins here: the picture is cut short");
    }

    /// Reads the declaration that begins at `from`, keeping a general entity's value; returns
    /// where it ends.
    std::size_t ReadDeclaration(std::size_t doctype, std::size_t from) {
        std::size_t end = from + 2;
        std::size_t valueAt = _svg.npos;
        // Looks for the closing '>' outside quotes and notes where the first quoted text begins,
        // which is an entity's value if nothing but blanks stands between it and the name.
        for (; end < _svg.size() && _svg[end] != '>'; ++end) {
            if (_svg[end] == '"' || _svg[end] == '\'') {
                valueAt = valueAt == _svg.npos ? end + 1 : valueAt;
                end = EndOfQuote(doctype, end);
            }
        }
        if (end >= _svg.size()) {
            throw SvgError::InMarkup(
                _svg, doctype, "ends early, within what begins here: the picture is cut short");
        }
        const std::string_view declaration = _svg.substr(from, end - from);
        if (!declaration.starts_with("<!ENTITY")) {
            return end;
        }
        const std::size_t nameAt = _svg.find_first_not_of(Blanks, from + 8);
        std::size_t nameEnd = nameAt;
        while (nameEnd < end && IsNameCharacter(_svg[nameEnd])) {
            ++nameEnd;
        }
        const std::size_t after = _svg.find_first_not_of(Blanks, nameEnd);
        // A parameter entity (%) serves the doctype alone, and an entity of another file (SYSTEM
        // or PUBLIC) is not read, so that naming it is refused.
        if (nameAt == nameEnd || after != valueAt - 1) {
            return end;
        }
        const std::string_view name = _svg.substr(nameAt, nameEnd - nameAt);
        // Replacing at the declaration means that a value can name only entities declared before
        // it. An entity that names itself is not yet in the map and is refused as undeclared, so
        // no cycle can arise.
        SvgText value =
            Replaced(_svg.substr(valueAt, EndOfQuote(doctype, valueAt - 1) - valueAt), valueAt);
        // Looked for after the replacement, so that a '<' is found in the expanded value; PlaceOf
        // leads back to where it was written.
        if (const std::size_t markup = value.value.find('<'); markup != value.value.npos) {
            throw SvgError(_svg, value.PlaceOf(markup),
                           fmt::format("the entity \"{}\" holds elements, which are not drawn "
                                       "where it is named: write them in the picture",
                                       name));
        }
        // Of two declarations, XML takes the first.
        _entities.try_emplace(name, std::move(value.value));
        return end;
    }

    std::string_view _svg;
    // Expanded values by name. The keys are views into `_svg`.
    std::unordered_map<std::string_view, std::string> _entities;
    std::size_t _budget;
    // Bytes that declared entities have put in so far; it is never reset.
    std::size_t _spent = 0;
};

} // namespace

SvgError::SvgError(std::string_view svg, std::size_t at, std::string problem)
    : SvgError(at, {.line = at == std::string_view::npos ? 0 : LineIn(svg, at),
                    .problem = std::move(problem)}) {}

// Gives the column as well as the line, for mistakes in the markup itself.
SvgError SvgError::InMarkup(std::string_view svg, std::size_t at, std::string problem) {
    const TextPlace place = PlaceIn(svg, at);
    return {at, {.line = place.line, .column = place.column, .problem = std::move(problem)}};
}

// The base class is initialised first, so it copies the problem before `fault` is moved into the
// member.
SvgError::SvgError(std::size_t at, SvgFault fault)
    : std::runtime_error(fault.problem), _fault(std::move(fault)), _at(at) {}

// Takes the last move at or before the offset; before the first move the text is as written. In
// "a&b", read from "a&amp;b" at 10, offset 1 gives 11, the '&', and offset 2 gives 16, the 'b'.
// When an entity is empty both its moves share one offset, and the later, literal one is taken.
std::size_t SvgText::PlaceOf(std::size_t offset) const {
    const auto after = std::ranges::upper_bound(moves, offset, {}, &Move::offset);
    if (after == moves.begin()) {
        return at + offset;
    }
    const Move& move = *std::prev(after);
    return move.literal ? move.at + (offset - move.offset) : move.at;
}

// For a value of blanks alone the search gives npos, which is held to the size, so the place is
// the value's end.
std::size_t SvgText::Start() const {
    return PlaceOf(std::min(value.find_first_not_of(Blanks), value.size()));
}

// Compares the name exactly as written, with its prefix and case. The pointer leads into
// `attributes` and holds until that vector changes or goes away; nullptr means that the attribute
// is not given.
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
    // Each element's name as written, which its closing tag gives.
    std::vector<std::string_view> written;
    References references(svg);
    // Whether each prefix, from the innermost element that declares it, names SVG's namespace.
    std::unordered_map<std::string_view, std::vector<bool>> prefixes;
    // Takes back what an element's xmlns: attributes pushed. It must run exactly once for each
    // element, when it closes, or outer declarations of the same prefix would be lost or hidden.
    const auto unbind = [&](const SvgElement& element) {
        for (const SvgAttribute& attribute : element.attributes) {
            if (attribute.name.starts_with("xmlns:")) {
                prefixes[attribute.name.substr(6)].pop_back();
            }
        }
    };
    // The index of the innermost element still open. With the parent links it serves as the stack
    // of open elements, so no separate one is kept.
    std::size_t open = SvgElement::None;
    std::size_t depth = 0;
    // Only a sheet's text is read; character data as written.
    const auto addText = [&](std::size_t from, std::size_t to, bool data) {
        // A sheet broken up by comments or CDATA gives several pieces, each with its own place in
        // the picture.
        if (open != SvgElement::None && from < to && elements[open].name == "style") {
            elements[open].text.push_back(
                data ? SvgText{.value = std::string(svg.substr(from, to - from)), .at = from}
                     : references.Replaced(svg.substr(from, to - from), from));
        }
    };
    // Where the markup last read ends, and so where the next stretch of text begins. Each branch
    // below must move it on before it continues, since the next search for '<' starts here.
    std::size_t text = 0;
    for (std::size_t at = svg.find('<'); at != svg.npos; at = svg.find('<', text)) {
        addText(text, at, false);
        const auto skip = [&](std::string_view begins, std::string_view ends) {
            if (!svg.substr(at).starts_with(begins)) {
                return false;
            }
            // Searches behind the opening mark, so that its own characters cannot serve as part of
            // the closing one: "<!-->" does not close itself.
            const std::size_t end = svg.find(ends, at + begins.size());
            if (end == svg.npos) {
                throw SvgError::InMarkup(
                    svg, at, "ends early, within what begins here: the picture is cut short");
            }
            text = end + ends.size();
            return true;
        };
        if (skip("<![CDATA[", "]]>")) {
            // Cuts the nine characters of "<![CDATA[" and the three of "]]>". References are not
            // replaced here, because in CDATA an '&' is only an '&'.
            addText(at + 9, text - 3, true);
            continue;
        }
        // Has to come before the general "<!" below, which would end the doctype at the first '>'
        // of the declarations in its brackets.
        if (svg.substr(at).starts_with("<!DOCTYPE")) {
            text = references.ReadDoctype(at);
            continue;
        }
        // Comments are tried before the general "<!", or a '>' within a comment would end it.
        if (skip("<!--", "-->") || skip("<?", "?>") || skip("<!", ">")) {
            continue;
        }
        // A quoted value may hold a '>'.
        std::size_t end = at + 1;
        // `quote` holds the mark that opened the value, or 0 outside of one, so an apostrophe
        // within double quotes changes nothing. A quote left open runs to the end of the picture
        // and is reported below.
        for (char quote = 0; end < svg.size() && (quote != 0 || svg[end] != '>'); ++end) {
            if (quote == 0 && (svg[end] == '"' || svg[end] == '\'')) {
                quote = svg[end];
            } else if (svg[end] == quote) {
                quote = 0;
            }
        }
        if (end >= svg.size()) {
            throw SvgError::InMarkup(svg, at,
                                     "ends early, within this tag: the picture is cut short");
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
            // Compared with the name as written, because the element's own name may have lost its
            // prefix: </svg:g> must close <svg:g>, which is kept as "g".
            if (open == SvgElement::None || written[open] != name) {
                throw SvgError::InMarkup(
                    svg, at,
                    fmt::format("closes <{}>, where {} open", name,
                                open == SvgElement::None
                                    ? std::string("no element is")
                                    : fmt::format("<{}> of line {} is", written[open],
                                                  LineIn(svg, elements[open].at))));
            }
            // Done before `open` moves to the parent, while it still leads to the element that
            // closes.
            unbind(elements[open]);
            open = elements[open].parent;
            --depth;
            continue;
        }
        if (name.empty()) {
            throw SvgError::InMarkup(svg, at, "has a '<' that begins no tag: write it as &lt;");
        }
        SvgElement element{.name = name, .at = at, .parent = open};
        // The '/' of a tag that closes itself lies just before `end`, and the loop below leaves it
        // out of the attributes.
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
            // An attribute without a name, without '=' or without quotes is refused here. A search
            // that found nothing gives npos, which the comparison with `end` covers, so
            // `svg[quote]` is read only within the tag.
            if (to == from || quote >= end || (svg[quote] != '"' && svg[quote] != '\'')) {
                throw SvgError::InMarkup(
                    svg, from,
                    fmt::format("<{}> has a broken attribute here: write each as "
                                "name=\"value\"",
                                name));
            }
            // The closing quote must be there: the scan for the tag's end passed it already.
            const std::size_t close = svg.find(svg[quote], quote + 1);
            const std::string_view raw = svg.substr(quote + 1, close - quote - 1);
            SvgAttribute attribute;
            static_cast<SvgText&>(attribute) = references.Replaced(raw, quote + 1);
            attribute.name = svg.substr(from, to - from);
            element.attributes.push_back(std::move(attribute));
            from = close + 1;
        }
        // Which of two the drawing would take is not SVG's to say: it is no picture.
        std::vector<const SvgAttribute*> byName;
        for (const SvgAttribute& attribute : element.attributes) {
            byName.push_back(&attribute);
        }
        // Sorting brings equal names together, so one pass over neighbours finds a repeat. Equal
        // names are ordered by place, which makes the second of the pair the one written later.
        std::ranges::sort(byName, [](const SvgAttribute* a, const SvgAttribute* b) {
            return std::tie(a->name, a->at) < std::tie(b->name, b->at);
        });
        const auto twice = std::ranges::adjacent_find(
            byName,
            [](const SvgAttribute* a, const SvgAttribute* b) { return a->name == b->name; });
        if (twice != byName.end()) {
            // At the second's name, where it begins.
            throw SvgError::InMarkup(
                svg, static_cast<std::size_t>((*std::next(twice))->name.data() - svg.data()),
                fmt::format("<{}> has \"{}\" twice: give each attribute once", name,
                            (*twice)->name));
        }
        // Comes before the element's own prefix is looked up, as a tag may declare the prefix that
        // it uses itself: <svg:svg xmlns:svg="...">. With repeats refused above, an element pushes
        // at most one entry for each prefix.
        for (const SvgAttribute& attribute : element.attributes) {
            if (attribute.name.starts_with("xmlns:")) {
                prefixes[attribute.name.substr(6)].push_back(SvgTrimmed(attribute.value) ==
                                                             SvgNamespace);
            }
        }
        // Drops the prefix only if its innermost declaration names SVG's namespace. With any other
        // prefix the name stays whole, so an "x:style" of another namespace is not taken for a
        // sheet.
        if (const std::size_t colon = name.find(':'); colon != name.npos) {
            const auto bound = prefixes.find(name.substr(0, colon));
            if (bound != prefixes.end() && !bound->second.empty() && bound->second.back()) {
                element.name = name.substr(colon + 1);
            }
        }
        // The index that the element is about to get, so this has to stand before it is added.
        // Indexes are used because the vector moves its elements as it grows.
        if (open != SvgElement::None) {
            elements[open].children.push_back(elements.size());
        }
        // No closing tag will follow, so the prefixes are released now, before the element and its
        // attributes are moved away.
        if (empty) {
            unbind(element);
        }
        elements.push_back(std::move(element));
        // Kept in step with `elements`, one entry for each, so that the same index serves both.
        written.push_back(name);
        if (!empty) {
            open = elements.size() - 1;
            // Counts the elements that are open at once, not those in the picture: siblings do not
            // add up, since each closing tag takes one off.
            if (++depth > SvgMostDepth) {
                throw SvgError(svg, at,
                               fmt::format("this <{}> lies more than {} elements deep, deeper "
                                           "than a picture may nest",
                                           name, SvgMostDepth));
            }
        }
    }
    // Names the innermost element left open. Text behind the last tag needs no reading: past this
    // check it lies outside of all elements.
    if (open != SvgElement::None) {
        throw SvgError::InMarkup(
            svg, elements[open].at,
            fmt::format("ends early: this <{}> is not closed, so only a part of the "
                        "picture would be drawn",
                        elements[open].name));
    }
    return elements;
}

} // namespace engine
