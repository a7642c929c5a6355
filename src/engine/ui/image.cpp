/*
 * Builds an image's mesh as one quad or as nine slices, then cuts it to the filled share.
 * BuildMesh settles the rectangle first, since the slices, the atlas lookup and the fill all
 * depend on it. AddWhole and AddSlices ask the atlas for the sprite at the scale at which it will
 * appear, so the picture's resolution follows the density and the rectangle.
 */
#include "engine/ui/image.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/math/scalar.h"
#include "engine/ui/atlas.h"

namespace engine {
namespace {

Rect FilledPart(const Rect& rect, FillOrigin origin, float amount) {
    const int axis = origin == FillOrigin::Left || origin == FillOrigin::Right ? 0 : 1;
    // With a width of 200 and an amount of 0.25, 150 are missing; starting from the left, they
    // come off the right edge.
    const float missing = rect.Size()[axis] * (1 - amount);
    Vec2 min = rect.Min();
    Vec2 max = rect.Max();
    if (origin == FillOrigin::Left || origin == FillOrigin::Bottom) {
        max[axis] -= missing;
    } else {
        min[axis] += missing;
    }
    return Rect::FromCorners(min, max);
}

/// One of the nine parts into which two inner corners divide a rectangle.
Rect Slice(const Rect& rect, const Vec2& lowerBorder, const Vec2& upperBorder, int column,
           int row) {
    // Part `column` runs from cut `column` to the next one, so 0 is the lower border, 1 the middle
    // and 2 the upper border; rows work alike.
    const Vec2 cuts[] = {rect.Min(), rect.Min() + lowerBorder, rect.Max() - upperBorder,
                         rect.Max()};
    return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::SetSprite, &Image::GetSprite)
        // A share of the picture.
        .Field("fillAmount", &Image::SetFillAmount, &Image::FillAmount, Between(0, 1))
        .Field("fillOrigin", &Image::SetFillOrigin, &Image::GetFillOrigin)
        .Field("preserveAspect", &Image::SetPreserveAspect, &Image::PreservesAspect)
        // At 0 the border would be drawn at no size.
        .Field("borderScale", &Image::SetBorderScale, &Image::BorderScale, Above(0));
}

void Image::SetFillAmount(float amount) {
    Change(_fillAmount, Clamp01(amount));
}

void Image::SetBorderScale(float scale) {
    // Written as a negation so that NaN is refused as well.
    if (!(scale > 0)) {
        throw std::invalid_argument("a border's scale must be positive");
    }
    Change(_borderScale, scale);
}

float Image::PreferredSize(int axis) const {
    if (!_sprite) {
        return 0;
    }
    const Vec4& border = _sprite->Border();
    // The border holds the lower x and y, then the upper x and y, so `axis` and `axis + 2` are
    // opposite sides. A sliced sprite asks only for its borders, as its middle can stretch from
    // nothing.
    return _sprite->HasBorder() ? (border[axis] + border[axis + 2]) * _borderScale
                                : _sprite->Size()[axis];
}

void Image::BuildMesh(GraphicMesh& mesh, float density) {
    Rect rect = GetRectTransform().GetRect();
    if (!(rect.width > 0 && rect.height > 0 && _fillAmount > 0)) {
        return;
    }
    if (_sprite && _preserveAspect) {
        const Vec2 ratio = rect.Size() / _sprite->Size();
        // The smaller ratio fits both axes. A 50 by 50 sprite in 200 by 100 has ratios 4 and 2,
        // and so becomes 100 by 100 around the centre.
        const Vec2 half = _sprite->Size() * glm::min(ratio.x, ratio.y) / 2.0f;
        rect = Rect::FromCorners(rect.Center() - half, rect.Center() + half);
    }
    _uncut.clear();
    // A full image goes straight into `mesh` and leaves `_uncut` empty, so the clipping at the end
    // adds nothing. A partial one is collected in `_uncut`, a member so that its storage is
    // reused.
    GraphicMesh& whole = _fillAmount < 1 ? _uncut : mesh;
    if (!_sprite) {
        AddQuad(whole, rect, GetColor(), RunScoped<Atlas>().White());
    } else if (_sprite->HasBorder()) {
        AddSlices(whole, rect, density);
    } else {
        AddWhole(whole, rect, density);
    }
    // Uses the fitted rectangle, so the amount is a share of the picture shown and not of the
    // space around it.
    AddClipped(mesh, _uncut, FilledPart(rect, _fillOrigin, _fillAmount));
}

void Image::AddWhole(GraphicMesh& mesh, const Rect& rect, float density) const {
    const Vec2 stretch = rect.Size() / _sprite->Size();
    // The larger stretch decides, so that the picture has enough pixels along both axes.
    const float scale = density * glm::max(stretch.x, stretch.y);
    AddQuad(mesh, rect, GetColor(), RunScoped<Atlas>().Find(*_sprite, scale));
}

void Image::AddSlices(GraphicMesh& mesh, const Rect& rect, float density) const {
    const Vec4& border = _sprite->Border();
    const Vec2 lower(border[0], border[1]);
    const Vec2 upper(border[2], border[3]);
    float scale = _borderScale;
    for (const int axis : {0, 1}) {
        // Borders of 30 and 30 in a width of 40 bring a scale of 1 down to 40 / 60. The second
        // axis starts from that result and can only lower it, so one scale serves both and corners
        // keep their shape.
        if (const float both = lower[axis] + upper[axis]; both * scale > rect.Size()[axis]) {
            scale = rect.Size()[axis] / both;
        }
    }
    const AtlasRegion region = RunScoped<Atlas>().Find(*_sprite, density * scale);
    const Vec2 uvPerUnit = region.uv.Size() / _sprite->Size();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = Slice(rect, lower * scale, upper * scale, column, row);
            if (slice.width > 0 && slice.height > 0) {
                // The uv cuts use the unscaled border, because they mark places in the picture
                // whatever size the border is drawn at.
                const Rect uv = Slice(region.uv, lower * uvPerUnit, upper * uvPerUnit, column, row);
                AddQuad(mesh, slice, GetColor(), {uv, region.page});
            }
        }
    }
}

} // namespace engine
