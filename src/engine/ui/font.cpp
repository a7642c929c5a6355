/*
 * Turns text into placed glyphs and single glyphs into pictures, with HarfBuzz and FreeType
 * reading the same font files. Shape yields glyph indices and distances as shares of the font
 * size, and Rasterise takes such an index with a pixel size. Both allow for the same growth:
 * Rasterise thickens the outline by Rounding, and Shape widens the advances to match, so a change
 * to one needs the other. Inside Rasterise the glyph is loaded, grown, given a blank picture of
 * the right size and painted. FreeType failures surface as std::runtime_error through Check.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include "engine/ui/font_files.h"

namespace engine {
namespace {

/// Every glyph is grown by this share of the font size, which rounds its corners.
constexpr float Rounding = 0.016f;
/// FreeType counts in 64ths of a pixel.
constexpr int Subpixels = 64;

// Makes a C library's release function into a deleter without state. std::unique_ptr does not call
// it for a null handle.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

void Check(FT_Error error) {
    if (error != 0) {
        throw std::runtime_error("the font cannot be used: FreeType error " +
                                 std::to_string(error));
    }
}

/// FreeType draws the glyphs; it cannot read this font's kerning, so HarfBuzz places them.
struct Face {
    Face(FT_Library library, std::span<const unsigned char> file) {
        FT_Face opened = nullptr;
        // FreeType reads from the given bytes for as long as the face lives and does not copy
        // them, so they must outlive it. The blob below relies on the same.
        Check(FT_New_Memory_Face(library, file.data(), file.size(), 0, &opened));
        outlines.reset(opened);
        const Owned<hb_blob_t, hb_blob_destroy> blob(
            hb_blob_create(reinterpret_cast<const char*>(file.data()), file.size(),
                           HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
        // local handles can be dropped when the constructor ends.
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(face.get()));
    }

    // Font units in one font size. It is also the scale that a new HarfBuzz font starts with, so
    // dividing a HarfBuzz length by it gives a share of the size. As a float it keeps those
    // divisions from being whole-numbered.
    float UnitsPerSize() const { return outlines->units_per_EM; }

    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Owned<FT_LibraryRec_, FT_Done_FreeType> OpenLibrary() {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    return Owned<FT_LibraryRec_, FT_Done_FreeType>(library);
}

// The cast holds only for glyphs in outline format, which Rasterise makes sure of by loading no
// bitmaps. The reference is good while the glyph lives.
FT_Outline& OutlineOf(const OwnedGlyph& glyph) {
    return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

/// The loaded glyph's outer edge, moved outwards by `radius` pixels.
OwnedGlyph Grow(FT_GlyphSlot slot, float radius) {
    FT_Stroker created = nullptr;
    Check(FT_Stroker_New(slot->library, &created));
    const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(created);
    // The radius is in the outline's own units: 1.6 pixels become 102.4 and are cut to 102.
    FT_Stroker_Set(created, static_cast<FT_Fixed>(radius * Subpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph glyph = nullptr;
    Check(FT_Get_Glyph(slot, &glyph));
    // Stroking points `glyph` at a new object and, as its last argument is false, leaves the old
    // one alone. This owner frees the old one, also when Check throws.
    const OwnedGlyph original(glyph);
    Check(FT_Glyph_StrokeBorder(&glyph, created, false, false));
    return OwnedGlyph(glyph);
}

/// Raises the picture's alpha to the outline's coverage.
void Paint(FT_Library library, FT_Outline& outline, GlyphPicture& picture) {
    FT_Raster_Params params{};
    // With the direct flag FreeType hands over spans of coverage and fills no bitmap itself. The
    // clip box, in whole pixels, keeps those spans inside the picture, so the callback needs no
    // bounds check.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.clip_box = {picture.left, picture.bottom, picture.left + picture.bitmap.width,
                       picture.bottom + picture.bitmap.height};
    params.user = &picture;
    params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        auto& [bitmap, left, bottom] = *static_cast<GlyphPicture*>(user);
        // FreeType's y grows upwards while row 0 of the bitmap is the top. With width 8, height
        // 10, left 1 and bottom -2, the point (1, -2) gives 9 * 8 - 1 + 1 = 72, the first pixel of
        // the last row.
        const int rowStart = (bitmap.height - 1 - (y - bottom)) * bitmap.width - left;
        for (const FT_Span& span : std::span(spans, count)) {
            for (int x = span.x; x < span.x + span.len; ++x) {
                std::uint8_t& alpha = bitmap.pixels[(rowStart + x) * Bitmap::Channels + 3];
                alpha = std::max(alpha, span.coverage);
            }
        }
    };
    Check(FT_Outline_Render(library, &outline, &params));
}

/// A clear picture with room for the outline and a pixel to spare all round.
GlyphPicture BlankFor(const FT_Outline& outline) {
    FT_BBox box;
    // The control box also encloses the curves' control points, so it is never smaller than the
    // shape.
    FT_Outline_Get_CBox(&outline, &box);
    // Rounds outwards to whole pixels: an outline from 70 to 600 in x spans 1.09 to 9.38 pixels,
    // which gives min 0, max 11 and a width of 11.
    const glm::ivec2 min(glm::floor(Vec2(box.xMin, box.yMin) / float{Subpixels}) - 1.0f);
    const glm::ivec2 max(glm::ceil(Vec2(box.xMax, box.yMax) / float{Subpixels}) + 1.0f);
    GlyphPicture picture{{max.x - min.x, max.y - min.y}, min.x, min.y};
    std::vector<std::uint8_t>& pixels = picture.bitmap.pixels;
    // Clear pixels are white too, which leaves Paint only the alpha to write.
    pixels.assign(picture.bitmap.width * picture.bitmap.height * Bitmap::Channels, 255);
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += Bitmap::Channels) {
        pixels[alpha] = 0;
    }
    return picture;
}

} // namespace

struct Font::Faces {
    const Face& Of(bool isBold) const { return isBold ? bold : normal; }

    // Must stay the first member: the faces are opened from it, and as members are destroyed in
    // reverse order they are closed before it.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library = OpenLibrary();
    Face normal{library.get(), FontFiles::Normal()};
    Face bold{library.get(), FontFiles::Bold()};
};

Font::Font() : _faces(std::make_unique<Faces>()) {}
Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view text, bool bold) const {
    const Face& face = _faces->Of(bold);
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), text.size(), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    // Joined letters would not follow the letter spacing.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(face.shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index and no longer a character, and `cluster`
        // is a byte offset because the text went in as UTF-8. The glyph grows on both sides, hence
        // twice Rounding in the advance and one Rounding of shift to the right. At 1000 units, an
        // advance of 500 becomes 0.5 + 0.032 = 0.532.
        glyphs[i] = {
            infos[i].codepoint, infos[i].cluster,
            places[i].x_advance / face.UnitsPerSize() + 2 * Rounding,
            Vec2(places[i].x_offset, places[i].y_offset) / face.UnitsPerSize() + Vec2(Rounding, 0)};
    }
    return glyphs;
}

GlyphPicture Font::Rasterise(const GlyphRequest& glyph) const {
    const FT_Face face = _faces->Of(glyph.bold).outlines.get();
    // Size and loaded glyph are state of the shared face, so each call sets both again, and two
    // calls for one weight must not overlap in time.
    Check(FT_Set_Pixel_Sizes(face, 0, glyph.pixelSize));
    Check(FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    // A blank such as a space has no points and gets an empty picture.
    if (face->glyph->outline.n_points == 0) {
        return {};
    }
    const OwnedGlyph grown =
        Grow(face->glyph, Rounding * glyph.pixelSize + glyph.outlineQuarters / 4.0f);
    GlyphPicture picture = BlankFor(OutlineOf(grown));
    Paint(_faces->library.get(), OutlineOf(grown), picture);
    return picture;
}

float Font::CapitalHeight() const {
    hb_font_t* shaper = _faces->normal.shaper.get();
    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    // The top of an H is flat, so its distance from the baseline is the height. It is taken from
    // the normal weight, without the growth by Rounding.
    hb_font_get_nominal_glyph(shaper, 'H', &capital);
    hb_font_get_glyph_extents(shaper, capital, &extents);
    return extents.y_bearing / _faces->normal.UnitsPerSize();
}

} // namespace engine
