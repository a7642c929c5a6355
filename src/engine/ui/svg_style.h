#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/svg_tree.h"

namespace engine {

/// The forms of a style sheet's selector that are matched, as its mistakes name them.
inline constexpr std::string_view SvgSelectorForms =
    "a selector names elements by type, .class and #id, or * for any, joined by spaces or \">\" "
    "for what lies within, and \",\" between selectors";

/// One property as a style gives it: `fill: red !important`.
struct SvgDeclaration {
    /// In lower case.
    std::string property;
    /// Without its blanks and its "!important".
    std::string value;
    bool important = false;
    /// Where the value begins in the picture's text.
    std::size_t at = 0;
};

/// The declarations of a style attribute or of a rule, `fill: red; stroke: blue`, in `text` from
/// `begin` to `stop`, each placed where its value was written. One without a ':' is passed over, as
/// SVG does, and so are comments.
std::vector<SvgDeclaration> SvgDeclarations(const SvgText& text, std::size_t begin = 0,
                                            std::size_t stop = std::string_view::npos);

/// What the <style> sheets and the style attributes give the elements.
struct SvgStyles {
    /// For each element, in the order of the elements, the declarations that win, one for each
    /// property that a sheet or its style attribute gives it, in the order of their properties.
    std::vector<std::vector<SvgDeclaration>> ofElements;
    /// Every declaration of the sheets, matched or not.
    std::vector<SvgDeclaration> ofSheets;
};

/// Weighs the sheets and the style attributes as SVG does: a rule of a sheet beats an attribute
/// such as `fill`, a more specific selector another, and of two as specific the later one; a
/// style attribute beats the sheets; `!important` turns that round. Throws SvgError for what a
/// sheet holds that is not matched so: an at-rule such as @media, or another form of selector.
/// The work is held within a multiple of the picture's size: a picture whose sheets would take
/// more to match is refused.
SvgStyles CascadeSvgStyles(std::string_view svg, const std::vector<SvgElement>& elements);

} // namespace engine
