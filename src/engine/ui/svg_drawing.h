#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/svg_tree.h"

namespace engine {

/// A picture as the drawing is handed it, with what its root element says of it.
struct SvgDrawing {
    /// The picture in the forms that every drawing of SVG knows, and that draws as the picture
    /// reads: each <use> replaced by a copy of what it names, the style sheets' rules written on
    /// the elements that they style, every colour as #rrggbb, the gradients ahead of what they
    /// paint, the size in px, and without what never draws (comments, <defs>, <symbol>, a
    /// <title>, a shape that visibility hides).
    std::string svg;
    /// In px.
    float width = 0;
    float height = 0;
    /// The line, from 1, of the <svg> tag.
    int line = 0;
    /// The root's `data-border` as written; nothing without one.
    std::optional<std::string> border;
    /// The line, from 1, where the border is written.
    int borderLine = 0;
};

/// Reads a picture and writes it for the drawing. Throws SvgError for the first, by its place, of
/// its mistakes: a picture that is not whole, a colour or a size of another form than those that
/// draw, a <use> that names nothing or itself, and any other form that would draw otherwise than
/// it reads, such as text, clipping or a selector that the sheets do not match.
SvgDrawing ReadSvg(std::string_view svg);

} // namespace engine
