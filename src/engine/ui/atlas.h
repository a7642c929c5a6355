#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic_mesh.h"
#include "engine/ui/svg_backend.h"

namespace engine {

class Sprite;

/// The run's few large textures, into which sprites and glyphs are packed as they are first needed.
class Atlas {
public:
    static constexpr int PageSize = 2048;

    struct PlacedGlyph {
        AtlasRegion region;
        /// In pixels from the pen; empty for a blank.
        Rect box;
    };

    const AtlasRegion& White();
    /// The sprite with at least `scale` pixels to a unit, as far as a page allows.
    const AtlasRegion& Find(const Sprite& sprite, float scale);
    const PlacedGlyph& Find(const GlyphRequest& glyph);

    const Texture& Page(int page) const { return *_pages.at(page); }

    /// Starts afresh once sizes that nothing shows any more may have piled up.
    void ClearIfCrowded();
    /// Changes when the regions given out so far become void.
    int Edition() const { return _edition; }

private:
    /// Large pictures get pages of their own. Otherwise they would scatter the glyphs and icons
    /// over many pages, and every change of page is a draw call.
    struct PageUse {
        bool holdsLargePictures;
        int usedHeight = 0;
    };

    struct Shelf {
        int page;
        int y;
        int height;
        int usedWidth = 0;
    };

    AtlasRegion Rasterise(const Sprite& sprite, int width);
    AtlasRegion Add(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);

    static constexpr int UsualPageLimit = 4;

    std::optional<AtlasRegion> _white;
    std::map<std::string, std::map<int, AtlasRegion>> _spritesByWidth;
    std::map<GlyphRequest, PlacedGlyph> _glyphs;
    std::vector<Shelf> _shelves;
    std::vector<PageUse> _pageUses;
    std::vector<std::shared_ptr<PixelTexture>> _pages;
    int _pageLimit = UsualPageLimit;
    bool _wasJustCleared = false;
    int _edition = 0;
};

} // namespace engine
