#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"

namespace engine {

/// A picture for the interface, from an SVG file. It is turned into pixels when an Image draws it,
/// at the size that is needed.
class Sprite : public Asset {
    ENGINE_TYPE(Sprite, Asset)

public:
    static void Describe(TypeBuilder<Sprite>& type);

    /// In canvas units, one to a px: the `width` and `height` of the root element.
    const Vec2& Size() const { return _size; }
    /// The left, bottom, right and top edges that do not stretch: the root's `data-border`.
    const Vec4& Border() const { return _border; }
    bool HasBorder() const { return _border != Vec4(0); }
    const std::string& Svg() const { return _svg; }

private:
    void Load(const AssetFile& file) override;

    std::string _svg;
    Vec2 _size{1};
    Vec4 _border{0};
};

} // namespace engine
