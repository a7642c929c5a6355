#include "engine/ui/svg_drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/text_place.h"
#include "engine/ui/svg_style.h"
#include "engine/ui/svg_text.h"

namespace engine {
namespace {

/// How many times its own size a picture may grow by the copies that its <use>s make, above a
/// floor for a small picture: enough for a row of beads, and no more than is drawn quickly.
constexpr std::size_t MostGrowth = 16;
constexpr std::size_t MostGrowthFloor = std::size_t{1} << 20;

/// What draws: a <g>, and the shapes. An <a> draws as a <g>; a <use> draws what it names.
constexpr std::string_view Shapes[] = {"path", "rect",     "circle", "ellipse",
                                       "line", "polyline", "polygon"};
constexpr std::string_view Gradients[] = {"linearGradient", "radialGradient"};
/// What places and sizes an element: SVG takes it from a style as well, the drawing only from
/// an attribute.
constexpr std::string_view Geometry[] = {"x", "y", "width", "height", "r", "rx", "ry", "cx", "cy"};
/// The lengths of a shape that a percentage gives of the viewport's width, of its height, or of
/// its diagonal over the square root of 2; the drawing knows no percentages in them.
constexpr std::string_view Widths[] = {"x", "width", "rx", "cx", "x1", "x2"};
constexpr std::string_view Heights[] = {"y", "height", "ry", "cy", "y1", "y2"};
/// The properties whose values are words, which SVG reads in any case, the drawing in lower case.
constexpr std::string_view Keywords[] = {"display",       "visibility",     "fill-rule",
                                         "clip-rule",     "stroke-linecap", "stroke-linejoin",
                                         "gradientUnits", "spreadMethod"};
/// The opacities that the drawing reads only as numbers; opacity itself is written as a product.
constexpr std::string_view Opacities[] = {"fill-opacity", "stroke-opacity", "stop-opacity"};

/// The elements that draw otherwise than SVG draws them, and why.
struct Refusal {
    std::string_view name;
    std::string_view why;
    /// For a property, the value that draws as the drawing draws anyway.
    std::string_view neutral = "none";
};
constexpr Refusal RefusedElements[] = {
    {"text", "the drawing knows no text: draw the letters as a <path>"},
    {"image", "the drawing shows no image within a picture: draw it with shapes"},
    {"foreignObject", "the drawing shows nothing but SVG: draw it with shapes"},
    {"switch", "the drawing would draw every one of its choices: keep the one that is meant"},
    {"svg",
     "a picture within the picture is neither placed nor clipped as SVG does it: use a "
     "<g> with a transform"},
};
constexpr Refusal RefusedProperties[] = {
    {"clip-path", "the drawing cannot clip: draw the shape that is to be seen"},
    {"mask", "the drawing cannot mask: draw the shape that is to be seen"},
    {"filter", "the drawing knows no filters: draw the shapes that the filter would give"},
    {"marker", "the drawing draws no markers: draw them as shapes"},
    {"marker-start", "the drawing draws no markers: draw them as shapes"},
    {"marker-mid", "the drawing draws no markers: draw them as shapes"},
    {"marker-end", "the drawing draws no markers: draw them as shapes"},
    {"mix-blend-mode",
     "the drawing lays each shape over what is below it: draw the blend's colours", "normal"},
};

/// The properties that give a colour; a paint may also be none or a gradient, by url().
constexpr std::string_view Paints[] = {"fill", "stroke"};
constexpr std::string_view Colours[] = {"fill",        "stroke",         "stop-color",
                                        "flood-color", "lighting-color", "color"};

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Whether a paint-order, in lower case, paints the stroke before the fill: what it leaves out
/// comes after what it names, in the order fill, stroke, markers.
bool PaintsStrokeFirst(std::string_view order) {
    const std::size_t stroke = order.find("stroke");
    return stroke != order.npos && stroke < std::min(order.find("fill"), order.size());
}

/// The first of the picture's mistakes by its place.
class Faults {
public:
    void Add(std::size_t at, std::string problem) {
        if (_problem.empty() || at < _at) {
            _at = at;
            _problem = std::move(problem);
        }
    }

    void ThrowAny(std::string_view svg) const {
        if (!_problem.empty()) {
            throw SvgError(svg, _at, _problem);
        }
    }

private:
    std::size_t _at = 0;
    std::string _problem;
};

/// The text of a value within double quotes.
std::string Quoted(std::string_view value) {
    std::string quoted;
    quoted.reserve(value.size() + 2);
    for (const char c : value) {
        switch (c) {
            case '&':
                quoted += "&amp;";
                break;
            case '<':
                quoted += "&lt;";
                break;
            case '"':
                quoted += "&quot;";
                break;
            default:
                quoted += c;
        }
    }
    return quoted;
}

/// The numbers of a list such as a viewBox's, apart by blanks or commas; nothing where another
/// text stands among them.
std::optional<std::vector<float>> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (std::size_t at = text.find_first_not_of(" \t\r\n,"); at != text.npos;
         at = text.find_first_not_of(" \t\r\n,", at)) {
        float number = 0;
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number)) {
            return std::nullopt;
        }
        numbers.push_back(number);
        at = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

/// How the root's viewBox and preserveAspectRatio place what it draws in a picture of that size,
/// as SVG places it: the matrix a, b, c, d, e, f of a transform; nothing without a viewBox. The
/// drawing stretches a viewBox of another shape than the picture's, or aligns it otherwise.
std::optional<std::array<float, 6>> ViewBoxMatrix(const SvgElement& root, float width, float height,
                                                  Faults& faults) {
    const SvgAttribute* viewBox = root.Attribute("viewBox");
    if (!viewBox) {
        return std::nullopt;
    }
    const auto box = Numbers(viewBox->value);
    if (!box || box->size() != 4 || (*box)[2] <= 0 || (*box)[3] <= 0) {
        faults.Add(viewBox->Start(),
                   "the picture's \"viewBox\" must be four numbers, \"min-x min-y "
                   "width height\", its width and its height above 0");
        return std::nullopt;
    }
    const auto [minX, minY, boxWidth, boxHeight] =
        std::array{(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    float sx = width / boxWidth;
    float sy = height / boxHeight;
    // A value that SVG does not know counts as none given: xMidYMid meet.
    std::string_view align = "xMidYMid";
    bool slice = false;
    if (const SvgAttribute* given = root.Attribute("preserveAspectRatio")) {
        std::vector<std::string_view> words;
        const std::string_view text = given->value;
        for (std::size_t at = text.find_first_not_of(" \t\r\n"); at != text.npos;
             at = text.find_first_not_of(" \t\r\n", at)) {
            const std::size_t end = std::min(text.find_first_of(" \t\r\n", at), text.size());
            words.push_back(text.substr(at, end - at));
            at = end;
        }
        if (!words.empty() && words.front() == "defer") {
            words.erase(words.begin());
        }
        const bool known = !words.empty() && words.size() <= 2 &&
                           (words[0] == "none" ||
                            (words[0].size() == 8 && words[0][0] == 'x' && words[0][4] == 'Y' &&
                             IsOneOf(words[0].substr(1, 3),
                                     std::array<std::string_view, 3>{"Min", "Mid", "Max"}) &&
                             IsOneOf(words[0].substr(5, 3),
                                     std::array<std::string_view, 3>{"Min", "Mid", "Max"}))) &&
                           (words.size() == 1 || words[1] == "meet" || words[1] == "slice");
        if (known) {
            align = words[0];
            slice = words.size() == 2 && words[1] == "slice";
        }
    }
    float tx = 0;
    float ty = 0;
    if (align != "none") {
        sx = sy = slice ? std::max(sx, sy) : std::min(sx, sy);
        const auto share = [](std::string_view where) {
            return where == "Min" ? 0.0f : where == "Mid" ? 0.5f : 1.0f;
        };
        tx = share(align.substr(1, 3)) * (width - boxWidth * sx);
        ty = share(align.substr(5, 3)) * (height - boxHeight * sy);
    }
    return std::array{sx, 0.0f, 0.0f, sy, tx - minX * sx, ty - minY * sy};
}

class Picture {
public:
    Picture(std::string_view svg, std::vector<SvgElement> elements, SvgStyles styles)
        : _svg(svg),
          _elements(std::move(elements)),
          _styles(std::move(styles)),
          _writing(_elements.size(), false) {
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            if (const SvgAttribute* id = _elements[i].Attribute("id")) {
                _ids.try_emplace(SvgTrimmed(id->value), i);
            }
        }
    }

    /// Notes each of the picture's mistakes, but for the root's size.
    void Check(Faults& faults) const {
        const auto checkStyled = [&](const SvgDeclaration& declaration) {
            if (declaration.property == "d") {
                faults.Add(declaration.at,
                           "a path's \"d\" does not draw from a style: give it as "
                           "the path's attribute");
            }
            Written(declaration.property, declaration.value, declaration.at, &faults);
        };
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            const SvgElement& element = _elements[i];
            for (const Refusal& refused : RefusedElements) {
                if (element.name == refused.name && (i != 0 || element.name != "svg")) {
                    faults.Add(element.at,
                               fmt::format("<{}> does not draw: {}", element.name, refused.why));
                }
            }
            if (element.name == "use") {
                Target(i, &faults);
                for (const std::string_view axis : {"x", "y"}) {
                    const SvgDeclaration* styled = Styled(i, axis);
                    const SvgAttribute* place = element.Attribute(axis);
                    if ((styled || place) && !SvgLength(styled ? styled->value : place->value)) {
                        faults.Add(
                            styled ? styled->at : place->Start(),
                            fmt::format("the <use>'s \"{}\" must be {}", axis, SvgLengthForms));
                    }
                }
            }
            for (const SvgAttribute& attribute : element.attributes) {
                if (attribute.name == "style") {
                    for (const SvgDeclaration& declaration : SvgDeclarations(attribute)) {
                        checkStyled(declaration);
                    }
                } else if (i != 0 || (attribute.name != "width" && attribute.name != "height")) {
                    // The picture's own size is weighed with its viewBox, below.
                    Written(attribute.name, attribute.value, attribute.Start(), &faults);
                }
            }
        }
        for (const SvgDeclaration& declaration : _styles.ofSheets) {
            checkStyled(declaration);
        }
    }

    /// The picture for the drawing, with the size given in px.
    /// `viewport` is the width and height that a percentage is of: the viewBox's, or the size.
    std::string Write(float width, float height, const std::optional<std::array<float, 6>>& view,
                      std::array<float, 2> viewport) {
        _most = MostGrowth * _svg.size() + MostGrowthFloor;
        _viewport = viewport;
        _written = "<svg";
        WriteAttributes(0, {"width", "height", "style", "class", "viewBox", "preserveAspectRatio"},
                        false);
        _written += fmt::format(" width=\"{}\" height=\"{}\"", width, height);
        WriteStyle(0);
        const Opacity opacity = WriteOpacity(0, {});
        _written += "><defs>";
        // The drawing finds a gradient only once it has read it.
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            if (IsOneOf(_elements[i].name, Gradients)) {
                WriteGradient(i);
            }
        }
        _written += "</defs>";
        if (view) {
            _written += fmt::format("<g transform=\"matrix({})\">", fmt::join(*view, " "));
        }
        _writing[0] = true;
        for (const std::size_t child : _elements[0].children) {
            WriteElement(child, true, false, 1, opacity);
        }
        _written += view ? "</g></svg>" : "</svg>";
        return std::move(_written);
    }

    const SvgElement& Root() const { return _elements[0]; }

private:
    /// What a sheet or the style attribute gives the element for the property; null for nothing.
    const SvgDeclaration* Styled(std::size_t element, std::string_view property) const {
        const auto& declarations = _styles.ofElements[element];
        const auto found =
            std::ranges::lower_bound(declarations, property, {}, &SvgDeclaration::property);
        return found != declarations.end() && found->property == property ? &*found : nullptr;
    }

    /// What the element's style or, failing that, its attribute gives the property.
    std::optional<std::string_view> Specified(std::size_t element,
                                              std::string_view property) const {
        if (const SvgDeclaration* styled = Styled(element, property)) {
            return styled->value;
        }
        if (const SvgAttribute* attribute = _elements[element].Attribute(property)) {
            return attribute->value;
        }
        return std::nullopt;
    }

    /// What a <use> draws; None, with a fault noted, where it names nothing that draws.
    std::size_t Target(std::size_t use, Faults* faults) const {
        const SvgElement& element = _elements[use];
        const SvgAttribute* href = element.Attribute("href");
        href = href ? href : element.Attribute("xlink:href");
        const auto refuse = [&](std::size_t at, std::string problem) {
            if (faults) {
                faults->Add(at, std::move(problem));
            }
            return SvgElement::None;
        };
        if (!href) {
            return refuse(element.at,
                          "this <use> names nothing to draw: name an element of the "
                          "picture as href=\"#its-id\"");
        }
        const std::string_view name = SvgTrimmed(href->value);
        const auto found = name.starts_with('#') ? _ids.find(name.substr(1)) : _ids.end();
        if (found == _ids.end()) {
            return refuse(href->Start(),
                          fmt::format("the <use> names \"{}\", which is no element of the "
                                      "picture: name one as href=\"#its-id\"",
                                      name));
        }
        const std::string_view kind = _elements[found->second].name;
        if (kind == "symbol") {
            return refuse(href->Start(),
                          "the <use> names a <symbol>, which clips what it draws to its box, as "
                          "the drawing cannot: put what it draws in a <g> within <defs>");
        }
        if (kind != "g" && kind != "a" && kind != "use" && !IsOneOf(kind, Shapes)) {
            return refuse(href->Start(),
                          fmt::format("the <use> names a <{}>, which draws nothing: a <use> "
                                      "draws a <g> or a shape",
                                      kind));
        }
        return found->second;
    }

    /// The value as it is written for the drawing: a colour as #rrggbb, a gradient's url() as
    /// url(#id). Notes a value that would draw otherwise.
    std::string Written(std::string_view property, std::string_view value, std::size_t at,
                        Faults* faults) const {
        const auto refuse = [&](std::string problem) {
            if (faults) {
                faults->Add(at, std::move(problem));
            }
            return std::string(value);
        };
        const std::string lower = SvgLower(SvgTrimmed(value));
        for (const Refusal& refused : RefusedProperties) {
            if (property == refused.name && lower != refused.neutral) {
                return refuse(fmt::format("\"{}\" does not draw: {}", property, refused.why));
            }
        }
        // What the parent gives is what the drawing takes where the value is left out.
        if (lower == "inherit") {
            return lower;
        }
        if (property == "paint-order" && PaintsStrokeFirst(lower)) {
            return refuse(
                "\"paint-order\" that paints the stroke before the fill does not draw: the "
                "drawing paints the fill first; draw the stroke as a shape of its own below");
        }
        if (IsOneOf(property, Keywords)) {
            return lower;
        }
        // How large a font's em is, each drawing of SVG says for itself.
        if ((IsOneOf(property, Widths) || IsOneOf(property, Heights) || property == "r" ||
             property == "stroke-width") &&
            (lower.ends_with("em") || lower.ends_with("ex"))) {
            return refuse(
                fmt::format("the length \"{}\" is of a font, which each drawing sizes "
                            "its own way: give it as {}",
                            SvgTrimmed(value), SvgLengthForms));
        }
        if (IsOneOf(property, Opacities)) {
            const auto opacity = SvgOpacity(value);
            return opacity ? fmt::format("{}", *opacity) : std::string(value);
        }
        if (property == "d") {
            return value.find_first_of("aA") == value.npos ? std::string(value)
                                                           : SvgSpacedArcFlags(value);
        }
        if (!IsOneOf(property, Colours)) {
            return std::string(value);
        }
        if (SvgLower(value).starts_with("url(")) {
            return IsOneOf(property, Paints) ? Paint(property, value, at, faults)
                                             : std::string(value);
        }
        if (SvgLower(value) == "none") {
            return "none";
        }
        if (value.starts_with('#')) {
            return SvgColour(value)
                       ? std::string(value)
                       : refuse(fmt::format("the colour \"{}\" does not draw: give it as {}",
                                            SvgTrimmed(value), SvgColourForms));
        }
        const auto rgb = SvgColour(value);
        if (!rgb) {
            return refuse(fmt::format("the colour \"{}\" does not draw: give it as {}",
                                      SvgTrimmed(value), SvgColourForms));
        }
        return fmt::format("#{:02x}{:02x}{:02x}", (*rgb)[0], (*rgb)[1], (*rgb)[2]);
    }

    /// A paint of url(#id), with or without quotes, and a colour after it for when it names no
    /// gradient.
    std::string Paint(std::string_view property, std::string_view value, std::size_t at,
                      Faults* faults) const {
        const std::size_t close = value.find(')');
        std::string_view name =
            SvgTrimmed(value.substr(4, close - std::min(close, std::size_t{4})));
        if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
            name.back() == name.front()) {
            name = SvgTrimmed(name.substr(1, name.size() - 2));
        }
        const std::string_view fallback =
            close == value.npos ? std::string_view() : SvgTrimmed(value.substr(close + 1));
        const auto found = name.starts_with('#') ? _ids.find(name.substr(1)) : _ids.end();
        if (found != _ids.end() && IsOneOf(_elements[found->second].name, Gradients)) {
            return fmt::format("url({})", name);
        }
        if (!fallback.empty() && close != value.npos) {
            return Written(property, fallback, at, faults);
        }
        if (faults) {
            faults->Add(at, found == _ids.end()
                                ? fmt::format("the paint \"{}\" names no element of the "
                                              "picture: name a gradient as url(#its-id)",
                                              value)
                                : fmt::format("the paint \"{}\" names a <{}>, which does not "
                                              "draw: url() paints with a <linearGradient> or a "
                                              "<radialGradient>",
                                              value, _elements[found->second].name));
        }
        return std::string(value);
    }

    void WriteAttributes(std::size_t element, std::initializer_list<std::string_view> left,
                         bool copy) {
        const SvgElement& written = _elements[element];
        for (const SvgAttribute& attribute : written.attributes) {
            // Of href and xlink:href, SVG takes href.
            if (std::ranges::find(left, attribute.name) != left.end() ||
                (copy && attribute.name == "id") || attribute.name == "opacity" ||
                (attribute.name == "xlink:href" && written.Attribute("href")) ||
                Styled(element, attribute.name)) {
                continue;
            }
            std::string value = Written(attribute.name, attribute.value, 0, nullptr);
            if (value == "inherit") {
                continue;
            }
            // The drawing knows a gradient's reference only by its older name.
            const std::string_view name =
                attribute.name == "href" ? std::string_view("xlink:href") : attribute.name;
            _written += fmt::format(" {}=\"{}\"", name, Quoted(InPx(written, name, value)));
        }
        for (const SvgDeclaration& declaration : _styles.ofElements[element]) {
            if (IsOneOf(declaration.property, Geometry) &&
                std::ranges::find(left, declaration.property) == left.end()) {
                _written +=
                    fmt::format(" {}=\"{}\"", declaration.property,
                                Quoted(InPx(written, declaration.property, declaration.value)));
            }
        }
    }

    /// A shape's length in a percentage of the viewport as px; any other value as it is.
    std::string InPx(const SvgElement& element, std::string_view name,
                     std::string_view value) const {
        std::string_view digits = SvgTrimmed(value);
        if (!digits.ends_with('%') || !IsOneOf(element.name, Shapes)) {
            return std::string(value);
        }
        digits.remove_suffix(1);
        digits.remove_prefix(digits.starts_with('+') ? 1 : 0);
        float percent = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), percent);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            return std::string(value);
        }
        const float whole = IsOneOf(name, Widths) ? _viewport[0]
                            : IsOneOf(name, Heights)
                                ? _viewport[1]
                                : std::hypot(_viewport[0], _viewport[1]) / std::sqrt(2.0f);
        return fmt::format("{}", percent / 100 * whole);
    }

    /// Last, so that it wins over the attributes, as the sheets and the style attribute do. What
    /// the style gives as inherit it leaves out, as it leaves out the attribute that it overrides:
    /// the drawing then takes the parent's.
    void WriteStyle(std::size_t element) {
        const auto& declarations = _styles.ofElements[element];
        if (declarations.empty()) {
            return;
        }
        _written += " style=\"";
        for (const SvgDeclaration& declaration : declarations) {
            if (SvgLower(declaration.value) == "inherit" || declaration.property == "opacity") {
                continue;
            }
            _written +=
                fmt::format("{}:{};", declaration.property,
                            Quoted(Written(declaration.property, declaration.value, 0, nullptr)));
        }
        _written += '"';
    }

    void WriteGradient(std::size_t gradient) {
        _written += "<";
        _written += _elements[gradient].name;
        WriteAttributes(gradient, {"style", "class"}, false);
        WriteStyle(gradient);
        _written += ">";
        std::vector<std::size_t> stops;
        for (const std::size_t child : _elements[gradient].children) {
            if (_elements[child].name == "stop") {
                stops.push_back(child);
            }
        }
        // One stop paints its colour all over; the drawing needs two for that.
        if (stops.size() == 1) {
            stops.push_back(stops.front());
        }
        for (const std::size_t stop : stops) {
            _written += "<stop";
            WriteAttributes(stop, {"style", "class"}, false);
            WriteStyle(stop);
            _written += "/>";
        }
        _written += "</";
        _written += _elements[gradient].name;
        _written += ">";
    }

    /// An element's opacity: its own, and as SVG composes it, its own times its parent's.
    struct Opacity {
        float own = 1;
        float composed = 1;
    };

    /// Writes the opacity of the element as SVG composes it, since the drawing takes an element's
    /// own in place of its parent's; returns it.
    Opacity WriteOpacity(std::size_t element, Opacity parent) {
        const auto specified = Specified(element, "opacity");
        const float own = !specified ? 1
                          : SvgLower(SvgTrimmed(*specified)) == "inherit"
                              ? parent.own
                              : SvgOpacity(*specified).value_or(1);
        const Opacity opacity{own, parent.composed * own};
        if (opacity.composed < 1) {
            _written += fmt::format(" opacity=\"{}\"", opacity.composed);
        }
        return opacity;
    }

    /// Writes what draws of the element, `visible` being what its parent passes down, and
    /// `copy` whether it is drawn for a <use>; `opacity` is its parent's, as SVG composes it.
    void WriteElement(std::size_t element, bool visible, bool copy, std::size_t depth,
                      Opacity opacity) {
        const SvgElement& written = _elements[element];
        // What has display none the drawing leaves out by itself, from the style written here.
        const bool shape = IsOneOf(written.name, Shapes);
        if (!shape && written.name != "g" && written.name != "a" && written.name != "use") {
            return;
        }
        if (const auto specified = Specified(element, "visibility")) {
            const std::string visibility = SvgLower(SvgTrimmed(*specified));
            visible = visibility == "visible"                              ? true
                      : visibility == "hidden" || visibility == "collapse" ? false
                                                                           : visible;
        }
        if (shape && !visible) {
            return;
        }
        _writing[element] = true;
        if (written.name == "use") {
            const std::size_t target = Target(element, nullptr);
            if (_writing[target]) {
                throw SvgError(_svg, written.at,
                               "this <use> names itself or what holds it, so it would draw without "
                               "end: name an element outside it");
            }
            if (depth >= SvgMostDepth) {
                throw SvgError(_svg, written.at,
                               fmt::format("this <use> draws what lies more than {} elements "
                                           "deep, deeper than a picture may nest",
                                           SvgMostDepth));
            }
            _written += "<g";
            WriteAttributes(
                element,
                {"x", "y", "width", "height", "href", "xlink:href", "transform", "style", "class"},
                copy);
            // SVG moves the copy by x and y after the <use>'s own transform.
            const SvgAttribute* transform = written.Attribute("transform");
            const auto x = Specified(element, "x");
            const auto y = Specified(element, "y");
            const float dx = x ? SvgLength(*x).value_or(0) : 0;
            const float dy = y ? SvgLength(*y).value_or(0) : 0;
            if (transform || dx != 0 || dy != 0) {
                _written += fmt::format(" transform=\"{} translate({} {})\"",
                                        transform ? Quoted(transform->value) : "", dx, dy);
            }
            WriteStyle(element);
            const Opacity copied = WriteOpacity(element, opacity);
            _written += ">";
            WriteElement(target, visible, true, depth + 1, copied);
            _written += "</g>";
            if (_written.size() > _most) {
                throw SvgError(_svg, written.at,
                               fmt::format("this <use> makes the picture grow past {} times its "
                                           "size, which would be slow to draw: copy less",
                                           MostGrowth));
            }
        } else {
            const std::string_view name = written.name == "a" ? "g" : written.name;
            _written += "<";
            _written += name;
            WriteAttributes(element, {"style", "class", "href", "xlink:href"}, copy);
            WriteStyle(element);
            const Opacity within = WriteOpacity(element, opacity);
            _written += ">";
            for (const std::size_t child : written.children) {
                WriteElement(child, visible, copy, depth + 1, within);
            }
            _written += "</";
            _written += name;
            _written += ">";
        }
        _writing[element] = false;
    }

    std::string_view _svg;
    std::vector<SvgElement> _elements;
    SvgStyles _styles;
    std::unordered_map<std::string_view, std::size_t> _ids;
    std::vector<bool> _writing;
    std::string _written;
    /// How long the written picture may grow.
    std::size_t _most = 0;
    std::array<float, 2> _viewport{};
};

} // namespace

SvgDrawing ReadSvg(std::string_view svg) {
    std::vector<SvgElement> elements = ReadSvgElements(svg);
    if (elements.empty() || elements.front().name != "svg") {
        throw SvgError(svg, elements.empty() ? svg.npos : elements.front().at,
                       "has no <svg> element: a picture is one <svg>, with what it draws within");
    }
    for (const SvgElement& element : elements) {
        if (element.parent == SvgElement::None && &element != &elements.front()) {
            throw SvgError(svg, element.at,
                           fmt::format("<{}> stands outside the <svg>: a picture is one <svg>, "
                                       "with what it draws within",
                                       element.name));
        }
    }
    Faults faults;
    SvgStyles styles;
    try {
        styles = CascadeSvgStyles(svg, elements);
    } catch (const SvgError& error) {
        // The sheets' fault need not be the first by its place.
        faults.Add(error.At(), error.Fault().problem);
        styles.ofElements.resize(elements.size());
    }
    Picture picture(svg, std::move(elements), std::move(styles));
    picture.Check(faults);
    const SvgElement& root = picture.Root();
    SvgDrawing drawing{.line = LineIn(svg, root.at)};
    for (const std::string_view axis : {"width", "height"}) {
        const SvgAttribute* given = root.Attribute(axis);
        const auto length = given ? SvgLength(given->value) : std::nullopt;
        if (!length || *length <= 0) {
            faults.Add(given ? given->Start() : root.at,
                       given ? fmt::format("the picture's \"{}\" must be {}, above 0", axis,
                                           SvgLengthForms)
                             : fmt::format("the picture has no \"{}\": give its width "
                                           "and its height as {}",
                                           axis, SvgLengthForms));
        }
        (axis == "width" ? drawing.width : drawing.height) = length.value_or(0);
    }
    const auto view = ViewBoxMatrix(root, drawing.width, drawing.height, faults);
    faults.ThrowAny(svg);
    if (const SvgAttribute* border = root.Attribute("data-border")) {
        drawing.border = border->value;
        drawing.borderLine = LineIn(svg, border->Start());
    }
    std::array viewport{drawing.width, drawing.height};
    if (view) {
        const auto box = *Numbers(root.Attribute("viewBox")->value);
        viewport = {box[2], box[3]};
    }
    drawing.svg = picture.Write(drawing.width, drawing.height, view, viewport);
    return drawing;
}

} // namespace engine
