/*
 * Turns styled runs into one list of glyphs and breaks that list into lines, all in shares of the
 * font size. Shape() must come first; BreakLines() may then run again for another width without
 * new shaping. Lines are spans into the glyph list, so they hold only until the next Shape().
 */
#include "engine/ui/text_block.h"

#include <limits>
#include <utility>

#include "engine/core/runtime.h"

namespace engine {
namespace {

constexpr float UsualLineAdvance = 1.15f;
/// Keeps a text on its line in a rectangle that was fitted to it.
constexpr float RoundingSlack = 0.001f;

} // namespace

void TextBlock::Shape(std::span<const TextRun> runs, float letterSpacing, float lineSpacing) {
    const Font& font = RunScoped<Font>();
    _glyphs.clear();
    for (const TextRun& run : runs) {
        for (ShapedGlyph glyph : font.Shape(run.text, run.bold)) {
            const char character = run.text[glyph.byte];
            glyph.advance += letterSpacing;
            _glyphs.push_back({glyph, run.bold, run.color, character == ' ', character == '\n'});
        }
    }
    _letterSpacing = letterSpacing;
    _lineAdvance = UsualLineAdvance * lineSpacing;
    _capitalHeight = font.CapitalHeight();
    // Forces the next call to break afresh, as the old lines point into glyphs that are gone.
    _brokenAt.reset();
    BreakLines(std::numeric_limits<float>::infinity());
    _unbrokenWidth = Size().x;
}

void TextBlock::BreakLines(float maxWidth) {
    if (std::exchange(_brokenAt, maxWidth) == maxWidth) {
        return;
    }
    _lines.clear();
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    float lineWidth = 0;
    float wordWidth = 0;
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        lineWidth += glyph.advance;
        wordWidth += glyph.advance;
        if (glyph.endsLine) {
            AddLine(lineStart, i);
            lineStart = wordStart = i + 1;
            lineWidth = wordWidth = 0;
        } else if (glyph.isSpace) {
            wordStart = i + 1;
            wordWidth = 0;
        } else if (lineWidth - _letterSpacing > maxWidth + RoundingSlack && wordStart > lineStart) {
            // With glyphs 0.5 wide and room for 2, "aa bb" gets too wide at the last b: the line
            // ends before that word, which starts the next line with its own width of 1.
            AddLine(lineStart, wordStart);
            lineStart = wordStart;
            lineWidth = wordWidth;
        }
    }
    // Runs even without glyphs, so there is at least one line and Size() does not subtract 1 from
    // zero.
    AddLine(lineStart, _glyphs.size());
}

Vec2 TextBlock::Size() const {
    float width = 0;
    for (const Line& line : _lines) {
        width = glm::max(width, line.width);
    }
    return {width, 1 + (_lines.size() - 1) * _lineAdvance};
}

float TextBlock::Baseline(int line) const {
    return (1 + _capitalHeight) / 2 + line * _lineAdvance;
}

void TextBlock::AddLine(std::size_t first, std::size_t end) {
    while (end > first && _glyphs[end - 1].isSpace) {
        --end;
    }
    // Each advance includes the letter spacing, so the one after the last glyph is taken off.
    Line line{std::span(_glyphs).subspan(first, end - first), end > first ? -_letterSpacing : 0};
    for (const Glyph& glyph : line.glyphs) {
        line.width += glyph.advance;
    }
    _lines.push_back(line);
}

} // namespace engine
