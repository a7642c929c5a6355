/*
 * Lays out a text with a TextBlock and turns it into quads of glyphs from the atlas. The block
 * measures in shares of the font size, so one shaping serves every size that is tried and only the
 * line breaks change. FittedFontSize() breaks the lines for smaller and smaller sizes until the
 * text fits. The const methods share that one block and leave their last breaks in it, so
 * FittedFontSize() has to run before the lines are read for drawing or counting.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/math/scalar.h"
#include "engine/ui/atlas.h"
#include "engine/ui/text_block.h"

namespace engine {
namespace {

// Shrinking stops before it would go below this; a font size that is set smaller is kept as it is.
constexpr float SmallestFittedSize = 10;
constexpr float ShrinkStep = 0.97f;
/// In canvas units; keeps a text at its size in a rectangle that was fitted to it.
constexpr float RoundingSlack = 0.05f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

} // namespace

/// One drawing of all the glyphs: the shadow, the outline or the letters themselves.
struct TextGraphic::Coat {
    Color color;
    Vec2 offset{0};
    float outlineWidth = 0;
    bool showsMarkupColors = false;
};

void TextGraphic::Describe(TypeBuilder<TextGraphic>& type) {
    type.Field("text", &TextGraphic::SetText, &TextGraphic::GetText)
        // Text of no size cannot be drawn.
        .Field("fontSize", &TextGraphic::SetFontSize, &TextGraphic::FontSize, Above(0))
        .Field("bold", &TextGraphic::SetBold, &TextGraphic::IsBold)
        .Field("alignment", &TextGraphic::SetAlignment, &TextGraphic::GetAlignment)
        .Field("wrap", &TextGraphic::SetWrap, &TextGraphic::Wraps)
        .Field("shrinkToFit", &TextGraphic::SetShrinkToFit, &TextGraphic::ShrinksToFit)
        .Field("lineSpacing", &TextGraphic::_lineSpacing)
        .Field("letterSpacing", &TextGraphic::_letterSpacing)
        // An outline of 0 is none.
        .Field("outlineWidth", &TextGraphic::SetOutlineWidth, &TextGraphic::OutlineWidth,
               AtLeast(0))
        .Field("outlineColor", &TextGraphic::SetOutlineColor, &TextGraphic::OutlineColor)
        .Field("shadowOffset", &TextGraphic::SetShadowOffset, &TextGraphic::ShadowOffset)
        .Field("shadowColor", &TextGraphic::SetShadowColor, &TextGraphic::ShadowColor);
}

TextGraphic::TextGraphic(Markup markup) : _markup(markup), _block(std::make_unique<TextBlock>()) {
    SetRaycastTarget(false);
}

// Stands here because the header only declares TextBlock, which the unique_ptr needs whole to
// delete it.
TextGraphic::~TextGraphic() = default;

void TextGraphic::SetFontSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) {
        throw std::invalid_argument("a font size must be positive");
    }
    Change(_fontSize, size);
}

int TextGraphic::LineCount() const {
    FittedFontSize();
    return static_cast<int>(Block().Lines().size());
}

float TextGraphic::FittedFontSize() const {
    const Vec2 room = GetRectTransform().Size() + RoundingSlack;
    // From 48 this tries 46.56, 45.16 and so on. The last size tried is returned even if the text
    // still does not fit, and the block keeps the breaks of that size.
    for (float size = _fontSize;; size *= ShrinkStep) {
        const Vec2 needed = BreakLinesFor(size);
        const bool fits = needed.x <= room.x && needed.y <= room.y;
        if (fits || !_shrinkToFit || size * ShrinkStep < SmallestFittedSize) {
            return size;
        }
    }
}

float TextGraphic::PreferredSize(int axis) const {
    return axis == 0 ? Block().UnbrokenWidth() * _fontSize + 2 * _outlineWidth
                     : BreakLinesFor(_fontSize).y;
}

TextBlock& TextGraphic::Block() const {
    if (std::exchange(_blockIsStale, false)) {
        auto runs = _markup == Markup::Tags ? ParseMarkup(_text) : std::vector{TextRun{_text}};
        for (TextRun& run : runs) {
            run.bold |= _bold;
        }
        _block->Shape(runs, _letterSpacing, _lineSpacing);
    }
    return *_block;
}

Vec2 TextGraphic::BreakLinesFor(float size) const {
    // The outline shrinks with the type and takes room at both sides: with font size 48 and an
    // outline of 4, size 24 has a rim of 4, so a rectangle 100 wide breaks lines at 96 / 24 = 4
    // font sizes.
    const float rim = 2 * _outlineWidth * size / _fontSize;
    TextBlock& block = Block();
    block.BreakLines(_wrap ? (GetRectTransform().Size().x - rim) / size : Unlimited);
    return block.Size() * size + Vec2(rim, 0);
}

void TextGraphic::BuildMesh(GraphicMesh& mesh, float density) {
    const float size = FittedFontSize();
    const float shrink = size / _fontSize;
    const float outline = glm::max(_outlineWidth * shrink, 0.0f);
    const Color fade = Color::White().WithAlpha(Alpha());
    // The coats go in from back to front: shadow, outline, letters.
    if (_shadowOffset != Vec2(0)) {
        AddCoat(mesh, {_shadowColor * fade, _shadowOffset * shrink, outline}, size, density);
    }
    if (outline > 0) {
        AddCoat(mesh, {.color = _outlineColor * fade, .outlineWidth = outline}, size, density);
    }
    AddCoat(mesh, {.color = GetColor(), .showsMarkupColors = true}, size, density);
}

void TextGraphic::AddCoat(GraphicMesh& mesh, const Coat& coat, float size, float density) const {
    Atlas& atlas = RunScoped<Atlas>();
    // Glyphs are requested at whole pixel sizes, and unitsPerPixel scales them back to the exact
    // size: 20 units at a density of 1.33 ask for 27 pixels of about 0.74 units each.
    const float pixelSize = Clamp<float>(std::round(size * density), 1, Font::LargestPixelSize);
    const float unitsPerPixel = size / pixelSize;
    const float outlinePixels = glm::min(coat.outlineWidth / unitsPerPixel, pixelSize);
    GlyphRequest request{.pixelSize = static_cast<int>(pixelSize),
                         .outlineQuarters = static_cast<int>(std::round(4 * outlinePixels))};

    const TextBlock& block = Block();
    const Rect rect = GetRectTransform().GetRect();
    // Taken from the label's outline and not from the coat's, so that the letters, whose coat has
    // none, line up with their outline.
    const float rim = _outlineWidth * size / _fontSize;
    const Vec2 share = LeadingShare(_alignment);
    // A share of 0 puts the block at the top, 0.5 in the middle and 1 at the bottom. A block
    // higher than the rectangle makes the spare room negative and sticks out by the same shares.
    const float top = rect.Max().y - (rect.height - block.Size().y * size) * share.y;
    int row = 0;
    for (const TextBlock::Line& line : block.Lines()) {
        Vec2 pen(rect.x + rim + (rect.width - 2 * rim - line.width * size) * share.x,
                 top - block.Baseline(row++) * size);
        for (const TextBlock::Glyph& glyph : line.glyphs) {
            request.index = glyph.index;
            request.bold = glyph.bold;
            // A glyph whose box is empty adds no quad but still moves the pen.
            if (const auto& [region, box] = atlas.Find(request); box.width > 0) {
                const Vec2 origin = pen + coat.offset + glyph.offset * size;
                const bool marked = coat.showsMarkupColors && glyph.color;
                AddQuad(mesh,
                        Rect::FromCorners(origin + box.Min() * unitsPerPixel,
                                          origin + box.Max() * unitsPerPixel),
                        marked ? glyph.color->WithAlpha(glyph.color->a * Alpha()) : coat.color,
                        region);
            }
            pen.x += glyph.advance * size;
        }
    }
}

} // namespace engine
