/*
 * Turns the text of a picture's style elements and its style attributes into the list of
 * declarations that win for each element. CascadeSvgStyles first reads every style element into
 * one Sheet, whose selectors view its texts and name their rules by index. It then sorts the
 * selectors into lookup tables, and for each element a Matcher tests the candidates while a map
 * keeps the heaviest declaration of each property. Matching and weighing draw on one step budget,
 * and running out of it raises an SvgError. Places found in text without comments must fit the
 * written text, as errors and declarations are located by them.
 */
#include "engine/ui/svg_style.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/ui/svg_text.h"

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n\f";

/// How many steps of matching the sheets may take for each byte of the picture: far more than
/// any picture drawn by hand needs, and still in step with its size.
constexpr std::size_t MatchingStepsPerByte = 64;

// A byte with its high bit set counts as part of a name, so a UTF-8 letter of several bytes passes
// whole without being decoded.
bool IsIdentifierCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || (static_cast<unsigned char>(c) & 0x80U) != 0;
}

/// Where the first of `ends` lies in `text` from `from`, outside quotes and parentheses; npos
/// without one.
std::size_t FindOutside(std::string_view text, std::size_t from, std::string_view ends) {
    int depth = 0;
    // Quotes are looked at before parentheses, so a parenthesis within a string does not change
    // the depth. In `fill: url(a;b); stroke: red` a search for ";" passes the first one at depth 1
    // and stops at the second. A quote left open hides the rest and gives npos, which callers cut
    // down to the length of the text.
    for (char quote = 0; from < text.size(); ++from) {
        const char c = text[from];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // A stray closing parenthesis leaves the depth at 0; below 0, no later end would be
            // found.
            depth = std::max(depth - 1, 0);
        } else if (depth == 0 && ends.find(c) != ends.npos) {
            return from;
        }
    }
    return text.npos;
}

/// The text with its comments turned into blanks, so that a place in it stays where it was written.
std::string WithoutComments(std::string_view written) {
    std::string text(written);
    for (std::size_t at = text.find("/*"); at != text.npos; at = text.find("/*", at)) {
        const std::size_t end = std::min(text.find("*/", at + 2), text.size() - 2) + 2;
        std::fill(text.begin() + static_cast<std::ptrdiff_t>(at),
                  text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        at = end;
    }
    return text;
}

/// An element as one step of a selector names it: `rect.tooth#left`.
struct Compound {
    // Empty when the step gives no type. "*" matches the same elements, but is kept so that a type
    // name after it is refused.
    std::string_view type;
    std::string_view id;
    std::vector<std::string_view> classes;
};

struct Selector {
    /// From the outermost to the element that the rule styles.
    std::vector<Compound> compounds;
    /// Whether compounds[i + 1] must be a child of compounds[i], not only within it.
    std::vector<bool> child;
    // Counts of ids, classes and types, in that order, compared from the left: `g >
    // rect.tooth#left` gives {1, 1, 2}, and one id outweighs any number of classes.
    std::array<int, 3> specificity{};
    // Index into Sheet::rules; the selectors of one comma list share it.
    std::size_t rule = 0;
};

// Reads one selector without commas, or gives nothing for a form that is not matched here: a
// pseudo-class, an attribute test, "+", "~", a second id, or a ">" without a step on both sides.
// The result views `text`, which must outlive it.
std::optional<Selector> ParseSelector(std::string_view text) {
    Selector selector;
    std::optional<Compound> current;
    // What was read since the last step: 0 for nothing, a blank, or ">". A ">" replaces a blank
    // and later blanks leave it, so `a > b` and `a>b` read alike.
    char joint = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (Blanks.find(c) != Blanks.npos || c == '>') {
            if (current) {
                selector.compounds.push_back(*current);
                current.reset();
            }
            if (c == '>') {
                if (selector.compounds.empty() || joint == '>') {
                    return std::nullopt;
                }
                joint = '>';
            } else if (joint == 0) {
                joint = ' ';
            }
            ++at;
            continue;
        }
        if (!current) {
            // The first step has nothing before it, so `child` stays one shorter than `compounds`,
            // and child[i] tells of the joint between steps i and i + 1.
            if (!selector.compounds.empty()) {
                selector.child.push_back(joint == '>');
            }
            joint = 0;
            current.emplace();
        }
        if (c == '*' && current->type.empty() && current->id.empty() && current->classes.empty()) {
            current->type = "*";
            ++at;
            continue;
        }
        const bool named = c == '#' || c == '.';
        std::size_t end = at + (named ? 1 : 0);
        while (end < text.size() && IsIdentifierCharacter(text[end])) {
            ++end;
        }
        const std::string_view name = text.substr(at + (named ? 1 : 0), end - at - (named ? 1 : 0));
        // A bare name may only open a step. Any character that is neither a joint, a mark nor part
        // of a name gives an empty name and ends up here too, such as the ":" of `rect:hover`.
        if (name.empty() || (!named && !(current->type.empty() && current->id.empty() &&
                                         current->classes.empty()))) {
            return std::nullopt;
        }
        if (c == '#') {
            if (!current->id.empty()) {
                return std::nullopt;
            }
            current->id = name;
            ++selector.specificity[0];
        } else if (c == '.') {
            current->classes.push_back(name);
            ++selector.specificity[1];
        } else {
            current->type = name;
            ++selector.specificity[2];
        }
        at = end;
    }
    if (current) {
        selector.compounds.push_back(*current);
    }
    if (selector.compounds.empty() || joint == '>') {
        return std::nullopt;
    }
    return selector;
}

/// What the matching needs to know of an element.
struct Keys {
    std::string_view id;
    /// Each once.
    std::vector<std::string_view> classes;
};

Keys KeysOf(const SvgElement& element) {
    Keys keys;
    if (const SvgAttribute* id = element.Attribute("id")) {
        keys.id = SvgTrimmed(id->value);
    }
    if (const SvgAttribute* classes = element.Attribute("class")) {
        const std::string_view list = classes->value;
        for (std::size_t at = list.find_first_not_of(Blanks); at != list.npos;
             at = list.find_first_not_of(Blanks, at)) {
            const std::size_t end = std::min(list.find_first_of(Blanks, at), list.size());
            keys.classes.push_back(list.substr(at, end - at));
            at = end;
        }
        // Matching looks classes up by binary search, which needs them sorted. Dropping repeats
        // keeps `class="a a"` from trying the same selectors, and paying for them, twice.
        std::ranges::sort(keys.classes);
        const auto [first, last] = std::ranges::unique(keys.classes);
        keys.classes.erase(first, last);
    }
    return keys;
}

/// A declaration as the cascade weighs it: by its origin, then its selector, then its order.
struct Weighed {
    const SvgDeclaration* declaration = nullptr;
    // 1 for a sheet, 2 for a style attribute, 3 and 4 for the same two when marked important. So
    // `fill: red !important` in a sheet beats a plain `fill` in the attribute, 3 over 2, whatever
    // their specificity.
    int origin = 0;
    std::array<int, 3> specificity{};
    std::size_t order = 0;

    auto Weight() const { return std::tie(origin, specificity, order); }
};

/// Matches the selectors against the elements, counting the steps against a budget.
class Matcher {
public:
    // Keeps a reference to the elements and views into their attributes, so the elements must
    // outlive the matcher and stay unchanged.
    Matcher(const std::vector<SvgElement>& elements, std::size_t budget)
        : _elements(elements), _budget(budget) {
        _keys.reserve(elements.size());
        for (const SvgElement& element : elements) {
            _keys.push_back(KeysOf(element));
        }
    }

    const Keys& KeysAt(std::size_t element) const { return _keys[element]; }

    /// Whether the selector names the element; false once the budget is spent.
    bool Matches(const Selector& selector, std::size_t element) {
        // The last step is tested first, since it must name the element itself; the ancestors are
        // walked only if it does.
        return Step() && Matches(selector.compounds.back(), element) &&
               Within(selector, selector.compounds.size() - 1, element);
    }

    /// Takes a step of the budget; false once it is spent.
    bool Step() {
        if (_budget == 0) {
            _spent = true;
            return false;
        }
        --_budget;
        return true;
    }

    bool Spent() const { return _spent; }

private:
    bool Matches(const Compound& compound, std::size_t element) const {
        const Keys& keys = _keys[element];
        return (compound.type.empty() || compound.type == "*" ||
                compound.type == _elements[element].name) &&
               (compound.id.empty() || compound.id == keys.id) &&
               std::ranges::all_of(compound.classes, [&](std::string_view name) {
                   return std::ranges::binary_search(keys.classes, name);
               });
    }

    /// Whether what comes before compounds[matched] names the elements around `element`.
    bool Within(const Selector& selector, std::size_t matched, std::size_t element) {
        if (matched == 0) {
            return true;
        }
        const Compound& outer = selector.compounds[matched - 1];
        // A blank joint may have to go on past an ancestor that fits. For `g > .a rect` with a
        // rect in .a in .a in g, the inner .a fits but its parent is no g; the walk goes on to the
        // outer .a, whose parent is. A child joint gives up after the parent.
        for (std::size_t around = _elements[element].parent; around != SvgElement::None;
             around = _elements[around].parent) {
            if (!Step()) {
                return false;
            }
            if (Matches(outer, around) && Within(selector, matched - 1, around)) {
                return true;
            }
            if (selector.child[matched - 1]) {
                return false;
            }
        }
        return false;
    }

    const std::vector<SvgElement>& _elements;
    std::vector<Keys> _keys;
    std::size_t _budget;
    bool _spent = false;
};

/// A sheet's rules, read from the text of one <style>.
struct Sheet {
    /// The text of each stretch, which the selectors point into; a deque does not move them.
    std::deque<std::string> texts;
    // Gathered over all style elements in the order they are read, so that a rule's index also
    // tells which rule comes later.
    std::vector<Selector> selectors;
    /// Of each rule.
    std::vector<std::vector<SvgDeclaration>> rules;
};

/// Reads one stretch of a <style>'s text.
void ReadSheet(std::string_view svg, const SvgText& written, Sheet& sheet) {
    std::string& text = sheet.texts.emplace_back(WithoutComments(written.value));
    for (std::size_t at = text.find_first_not_of(Blanks); at != text.npos;
         at = text.find_first_not_of(Blanks, at)) {
        if (text[at] == '@') {
            std::size_t end = at + 1;
            while (end < text.size() && IsIdentifierCharacter(text[end])) {
                ++end;
            }
            throw SvgError(svg, written.PlaceOf(at),
                           fmt::format("the style sheet's {} does not draw: a sheet holds rules "
                                       "alone, each selectors and their declarations in braces",
                                       text.substr(at, end - at)));
        }
        const std::size_t open = FindOutside(text, at, "{}");
        if (open == text.npos || text[open] == '}') {
            throw SvgError(svg, written.PlaceOf(at),
                           "the style sheet has no rule here: a rule is selectors and their "
                           "declarations in braces, such as .tooth { fill: #fff }");
        }
        // A rule without its closing brace runs to the end of the stretch.
        const std::size_t close = std::min(FindOutside(text, open + 1, "}"), text.size());
        const std::size_t rule = sheet.rules.size();
        std::string_view selectors = std::string_view(text).substr(at, open - at);
        // The bound includes the size itself so that a trailing comma is caught: "a," gives "a",
        // then an empty piece from 2, which ParseSelector refuses.
        for (std::size_t from = 0; from <= selectors.size();) {
            const std::size_t comma = std::min(selectors.find(',', from), selectors.size());
            const std::string_view one = selectors.substr(from, comma - from);
            const std::string_view trimmed = SvgTrimmed(one);
            auto selector = ParseSelector(trimmed);
            if (!selector) {
                const std::size_t place = written.PlaceOf(
                    at + from + std::min(one.find_first_not_of(Blanks), one.size()));
                throw SvgError(svg, place,
                               fmt::format("the selector \"{}\" does not draw: {}", trimmed,
                                           SvgSelectorForms));
            }
            selector->rule = rule;
            sheet.selectors.push_back(std::move(*selector));
            from = comma + 1;
        }
        // Exactly one entry is added per rule, after its selectors took the index `rule`. The
        // offsets were found in the text without comments, but hold in `written` because blanking
        // keeps the length.
        sheet.rules.push_back(SvgDeclarations(written, open + 1, close));
        at = close + 1;
    }
}

} // namespace

std::vector<SvgDeclaration> SvgDeclarations(const SvgText& given, std::size_t begin,
                                            std::size_t stop) {
    // A style attribute may hold comments as a sheet does.
    const std::string uncommented =
        WithoutComments(std::string_view(given.value).substr(begin, stop - begin));
    const std::string_view text = uncommented;
    std::vector<SvgDeclaration> declarations;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(FindOutside(text, from, ";"), text.size());
        const std::string_view written = text.substr(from, end - from);
        const std::size_t colon = written.find(':');
        // A piece without a colon is dropped without an error. Only the first colon splits, so a
        // value may hold others.
        if (colon != written.npos) {
            SvgDeclaration declaration{.property = SvgLower(SvgTrimmed(written.substr(0, colon)))};
            std::string_view value = SvgTrimmed(written.substr(colon + 1));
            // `#fff ! Important` becomes the value `#fff` with the mark set; a "!" followed by
            // anything else stays in the value.
            if (const std::size_t bang = value.rfind('!');
                bang != value.npos && SvgLower(SvgTrimmed(value.substr(bang + 1))) == "important") {
                declaration.important = true;
                value = SvgTrimmed(value.substr(0, bang));
            }
            declaration.value = value;
            // `value` is still a view into `text`, so the difference of the pointers is its offset
            // there; `begin` moves it into the whole of `given`.
            declaration.at =
                given.PlaceOf(begin + static_cast<std::size_t>(value.data() - text.data()));
            if (!declaration.property.empty() && !value.empty()) {
                declarations.push_back(std::move(declaration));
            }
        }
        from = end + 1;
    }
    return declarations;
}

SvgStyles CascadeSvgStyles(std::string_view svg, const std::vector<SvgElement>& elements) {
    Sheet sheet;
    std::size_t firstStyle = svg.npos;
    for (const SvgElement& element : elements) {
        if (element.name == "style") {
            firstStyle = std::min(firstStyle, element.at);
            for (const SvgText& text : element.text) {
                ReadSheet(svg, text, sheet);
            }
        }
    }
    SvgStyles styles;
    styles.ofElements.resize(elements.size());
    for (const auto& rule : sheet.rules) {
        // Holds the declarations of every rule, also of those that style no element.
        styles.ofSheets.insert(styles.ofSheets.end(), rule.begin(), rule.end());
    }

    // Each selector is looked for under the most telling name of the element that it styles.
    std::unordered_map<std::string_view, std::vector<std::size_t>> byId;
    std::unordered_map<std::string_view, std::vector<std::size_t>> byClass;
    std::unordered_map<std::string_view, std::vector<std::size_t>> byType;
    std::vector<std::size_t> anyElement;
    // Each selector goes into exactly one table, so an element meets it at most once: `.a.b` lies
    // under "a" alone, even for an element with both classes. The order of the tables does not
    // matter, as the weights decide.
    for (std::size_t i = 0; i < sheet.selectors.size(); ++i) {
        const Compound& last = sheet.selectors[i].compounds.back();
        if (!last.id.empty()) {
            byId[last.id].push_back(i);
        } else if (!last.classes.empty()) {
            byClass[last.classes.front()].push_back(i);
        } else if (!last.type.empty() && last.type != "*") {
            byType[last.type].push_back(i);
        } else {
            anyElement.push_back(i);
        }
    }
    // The order of the declarations, over every rule.
    std::vector<std::size_t> ruleOrder(sheet.rules.size());
    for (std::size_t rule = 0, order = 0; rule < sheet.rules.size(); ++rule) {
        // Rules of 2, 3 and 1 declarations start at 0, 2 and 5, and those of a style attribute
        // then count from 6.
        ruleOrder[rule] = order;
        order += sheet.rules[rule].size();
    }
    const std::size_t sheetDeclarations = styles.ofSheets.size();

    // A picture of 1,000 bytes gets 64,000 steps, shared by all its elements.
    Matcher matcher(elements, MatchingStepsPerByte * svg.size());
    for (std::size_t element = 0; element < elements.size(); ++element) {
        std::map<std::string, Weighed, std::less<>> winners;
        const auto weigh = [&](const Weighed& weighed) {
            auto [place, added] = winners.try_emplace(weighed.declaration->property, weighed);
            // Equal weights mean the same declaration reached through two selectors of its rule,
            // so keeping the first loses nothing.
            if (!added && place->second.Weight() < weighed.Weight()) {
                place->second = weighed;
            }
            // The result is not needed here: a failed step is remembered by the matcher and
            // checked once the element is done.
            matcher.Step();
        };
        const auto tryAll = [&](const std::vector<std::size_t>& selectors) {
            for (const std::size_t i : selectors) {
                const Selector& selector = sheet.selectors[i];
                if (!matcher.Matches(selector, element)) {
                    continue;
                }
                const auto& rule = sheet.rules[selector.rule];
                for (std::size_t d = 0; d < rule.size(); ++d) {
                    weigh({&rule[d], rule[d].important ? 3 : 1, selector.specificity,
                           ruleOrder[selector.rule] + d});
                }
            }
        };
        const Keys& keys = matcher.KeysAt(element);
        if (!sheet.selectors.empty()) {
            if (const auto found = byId.find(keys.id); !keys.id.empty() && found != byId.end()) {
                tryAll(found->second);
            }
            for (const std::string_view name : keys.classes) {
                if (const auto found = byClass.find(name); found != byClass.end()) {
                    tryAll(found->second);
                }
            }
            if (const auto found = byType.find(elements[element].name); found != byType.end()) {
                tryAll(found->second);
            }
            tryAll(anyElement);
        }
        // `winners` points into this list, so it must live until the winning declarations are
        // copied below.
        const std::vector<SvgDeclaration> own = [&]() -> std::vector<SvgDeclaration> {
            const SvgAttribute* style = elements[element].Attribute("style");
            return style ? SvgDeclarations(*style) : std::vector<SvgDeclaration>{};
        }();
        for (std::size_t d = 0; d < own.size(); ++d) {
            weigh({&own[d], own[d].important ? 4 : 2, {}, sheetDeclarations + d});
        }
        // Once the budget is spent, selectors that would match report false, so the winners cannot
        // be relied on and must not reach the result.
        if (matcher.Spent()) {
            throw SvgError(svg, firstStyle,
                           "the style sheets would take longer to match than a picture of this "
                           "size may: give fewer rules, or rules that name fewer elements");
        }
        auto& ofElement = styles.ofElements[element];
        ofElement.reserve(winners.size());
        // The map is ordered by key, so an element's declarations come out sorted by property
        // name, one for each, and not in the order written.
        for (const auto& [property, weighed] : winners) {
            ofElement.push_back(*weighed.declaration);
        }
    }
    return styles;
}

} // namespace engine
