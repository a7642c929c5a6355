#pragma once

#include <span>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/text_markup.h"

namespace engine {

/// A text's glyphs, broken into lines. Lengths are shares of the font size.
class TextBlock {
public:
    struct Glyph : ShapedGlyph {
        bool bold = false;
        std::optional<Color> color;
        bool isSpace = false;
        bool endsLine = false;
    };

    struct Line {
        std::span<const Glyph> glyphs;
        float width = 0;
    };

    void Shape(std::span<const TextRun> runs, float letterSpacing, float lineSpacing);
    /// Breaks at line feeds, and at the last space before a line gets too wide. A word that is
    /// wider than that by itself stays whole.
    void BreakLines(float maxWidth);

    std::span<const Line> Lines() const { return _lines; }
    /// One line is as high as the font size, and has its capitals in the middle.
    Vec2 Size() const;
    /// From the block's top down to the foot of a line's capitals.
    float Baseline(int line) const;
    /// The width when only line feeds break lines.
    float UnbrokenWidth() const { return _unbrokenWidth; }

private:
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    float _letterSpacing = 0;
    float _lineAdvance = 0;
    float _capitalHeight = 0;
    float _unbrokenWidth = 0;
    std::optional<float> _brokenAt;
};

} // namespace engine
