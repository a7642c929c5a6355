/*
 * Packs pictures into pages and hands out the regions where they lie. White and both Find methods
 * look for a kept region first; on a miss the picture goes to Add, which gives it a rim, gets a
 * place from ShelfFor and writes it to a page. Shelves are rows that fill from left to right, and
 * room is given back only when ClearIfCrowded drops everything. Until then the returned references
 * stay valid, since later insertions do not move map entries.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr float LongestSpriteSide = 1536;
/// Sizes come in steps, so that a growing image does not fill the atlas with copies.
constexpr float SizeStepsPerDoubling = 4;
constexpr int ShelfHeightStep = 16;
constexpr int LargestSmallArea = 256 * 256;

/// The bitmap with its outermost pixels repeated once, so that filtering never reads a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
    constexpr int Pixel = Bitmap::Channels;
    Bitmap rimmed{bitmap.width + 2, bitmap.height + 2};
    std::vector<std::uint8_t>& out = rimmed.pixels;
    out.reserve(rimmed.width * rimmed.height * Pixel);
    for (int y = -1; y <= bitmap.height; ++y) {
        const int row = std::clamp(y, 0, bitmap.height - 1);
        const auto begin = bitmap.pixels.begin() + row * bitmap.width * Pixel;
        const auto end = begin + bitmap.width * Pixel;
        out.insert(out.end(), begin, begin + Pixel);
        out.insert(out.end(), begin, end);
        out.insert(out.end(), end - Pixel, end);
    }
    return rimmed;
}

/// So that filtering does not pull the colour of transparent pixels into an edge.
void MultiplyByAlpha(Bitmap& bitmap) {
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end();
         pixel += Bitmap::Channels) {
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

} // namespace

const AtlasRegion& Atlas::White() {
    if (!_white) {
        _white = Add({1, 1, {255, 255, 255, 255}});
    }
    return *_white;
}

const AtlasRegion& Atlas::Find(const Sprite& sprite, float scale) {
    const Vec2& size = sprite.Size();
    // Rounds the scale up to a quarter of a doubling: 1.5 gives 2.34, hence step 3 and a scale of
    // 1.68. Taking off 0.01 keeps a scale that is a rounding error above one step from jumping to
    // the next.
    const float step = std::ceil(std::log2(scale) * SizeStepsPerDoubling - 0.01f);
    const float stepped = std::min(std::exp2(step / SizeStepsPerDoubling),
                                   LongestSpriteSide / std::max(size.x, size.y));
    const int width = std::max(1, static_cast<int>(size.x * stepped));
    auto& sizes = _spritesByWidth[sprite.Path()];
    const auto found = sizes.find(width);
    // The entry is made after Rasterise returns. A white region returned for a failure is kept
    // too, so a broken sprite is tried and logged once per width until the atlas is cleared.
    return found != sizes.end() ? found->second : sizes[width] = Rasterise(sprite, width);
}

const Atlas::PlacedGlyph& Atlas::Find(const GlyphRequest& glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace(glyph);
    if (isNew) {
        const GlyphPicture picture = RunScoped<Font>().Rasterise(glyph);
        const Bitmap& bitmap = picture.bitmap;
        // A blank keeps its default entry, so the font is not asked for it again.
        if (!bitmap.pixels.empty()) {
            entry->second = {Add(bitmap),
                             Rect(picture.left, picture.bottom, bitmap.width, bitmap.height)};
        }
    }
    return entry->second;
}

void Atlas::ClearIfCrowded() {
    const int pageCount = static_cast<int>(_pages.size());
    // Five pages exceed the usual limit of 4, so all are dropped. If the next call finds 5 again,
    // the limit rises to 6, and the atlas is next cleared at 7.
    if (std::exchange(_wasJustCleared, false)) {
        // All of this is in use, so a lower limit would only clear it again and again.
        _pageLimit = std::max(UsualPageLimit, pageCount + 1);
    } else if (pageCount > _pageLimit) {
        // The assignment resets the edition as well, which has to keep rising for old regions to
        // be recognised as void.
        const int edition = _edition;
        *this = {};
        _edition = edition + 1;
        _wasJustCleared = true;
    }
}

AtlasRegion Atlas::Rasterise(const Sprite& sprite, int width) {
    auto* backend = Runtime::Current().Backend<SvgBackend>();
    if (backend == nullptr) {
        return White();
    }
    try {
        const Bitmap bitmap = backend->Rasterise(sprite.Svg(), width);
        AtlasRegion region = Add(bitmap);
        // The picture ends somewhere within the bitmap's last row and column.
        const Vec2 used =
            sprite.Size() * (width / sprite.Size().x) / Vec2(bitmap.width, bitmap.height);
        // A 40 by 30 sprite drawn 33 wide is 24.75 high. In a bitmap of 25 rows it uses 0.99 of
        // the height, so the bottom edge moves up by 0.01 of it and the top edge stays.
        region.uv.y += region.uv.height * (1 - used.y);
        region.uv.width *= used.x;
        region.uv.height *= used.y;
        return region;
    } catch (const std::runtime_error& error) {
        Log::Error(sprite.Path() + ".svg: " + error.what());
        return White();
    }
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) + 2 > PageSize) {
        throw std::runtime_error("the picture is too large for the atlas");
    }
    Bitmap rimmed = WithRim(bitmap);
    Shelf& shelf = ShelfFor(rimmed.width, rimmed.height);
    const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + rimmed.width);
    MultiplyByAlpha(rimmed);
    _pages[shelf.page]->Write({x, shelf.y, rimmed.width, rimmed.height, std::move(rimmed.pixels)});
    // The region leaves out the rim, and its bottom has the larger v. A 30 by 20 bitmap in the
    // page's first corner spans u from 1 to 31 and v from 21 to 1, divided by 2048.
    const Vec2 bottomLeft(x + 1, shelf.y + 1 + bitmap.height);
    const Vec2 topRight(x + 1 + bitmap.width, shelf.y + 1);
    return {Rect::FromCorners(bottomLeft / float{PageSize}, topRight / float{PageSize}),
            shelf.page};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    const bool isLarge = width * height > LargestSmallArea;
    height = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : _shelves) {
        // A shelf 96 high takes rounded heights from 64 to 96, so low pictures do not waste tall
        // shelves.
        const bool suits = _pageUses[shelf.page].holdsLargePictures == isLarge &&
                           shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.usedWidth + width <= PageSize) {
            return shelf;
        }
    }
    auto page = std::ranges::find_if(_pageUses, [&](const PageUse& use) {
        return use.holdsLargePictures == isLarge && use.usedHeight + height <= PageSize;
    });
    if (page == _pageUses.end()) {
        // Both vectors grow together, because a shelf's page number indexes both. A new page has
        // room for the picture, as Add has refused larger ones.
        page = _pageUses.insert(page, {isLarge});
        _pages.push_back(std::make_shared<PixelTexture>(PageSize, PageSize));
    }
    const int y = std::exchange(page->usedHeight, page->usedHeight + height);
    return _shelves.emplace_back(Shelf{static_cast<int>(page - _pageUses.begin()), y, height});
}

} // namespace engine
