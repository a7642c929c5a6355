#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/svg_backend.h"

namespace engine {

/// One glyph of a shaped text. Lengths are shares of the font size.
struct ShapedGlyph {
    std::uint32_t index = 0;
    /// Where its character starts in the text.
    std::uint32_t byte = 0;
    /// To the next glyph, kerning included.
    float advance = 0;
    Vec2 offset{0};
};

struct GlyphRequest {
    std::uint32_t index = 0;
    bool bold = false;
    int pixelSize = 0;
    /// How far the shape is grown all round, in quarters of a pixel.
    int outlineQuarters = 0;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphPicture {
    /// White, with the shape in its alpha; empty for a blank.
    Bitmap bitmap;
    /// From the pen to the bitmap's bottom left corner, in pixels.
    int left = 0;
    int bottom = 0;
};

/// The application's one typeface, in a normal and a bold weight. There is one for each run.
class Font {
public:
    /// Larger text is drawn from glyphs of this size.
    static constexpr int LargestPixelSize = 400;

    Font();
    ~Font();

    /// Bytes that are not UTF-8, and characters that the font lacks, give its placeholder.
    std::vector<ShapedGlyph> Shape(std::string_view text, bool bold) const;
    GlyphPicture Rasterise(const GlyphRequest& glyph) const;
    /// The height of a capital letter, as a share of the font size.
    float CapitalHeight() const;

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
};

} // namespace engine
