#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// The edge at which a partly filled image starts.
enum class FillOrigin { Left, Right, Bottom, Top };
ENGINE_ENUM(FillOrigin, Left, Right, Bottom, Top)

/// A sprite stretched over the rectangle, in nine slices if it has a border. Without a sprite it
/// is a plain rectangle of its colour.
class Image : public Graphic {
    ENGINE_TYPE(Image, Graphic)

public:
    static void Describe(TypeBuilder<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(_sprite, sprite); }

    /// How much of the image shows, from 0 to 1; the rest is cut off.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { Change(_fillOrigin, origin); }

    /// Fits the sprite into the middle of the rectangle instead of stretching it.
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    /// Scales the border. One that does not fit the rectangle shrinks further, keeping its shape.
    /// Throws std::invalid_argument unless positive.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale);

    float PreferredSize(int axis) const override;

protected:
    void BuildMesh(GraphicMesh& mesh, float density) override;

private:
    void AddWhole(GraphicMesh& mesh, const Rect& rect, float density) const;
    void AddSlices(GraphicMesh& mesh, const Rect& rect, float density) const;

    std::shared_ptr<Sprite> _sprite;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _preserveAspect = false;
    float _borderScale = 1;
    GraphicMesh _uncut;
};

} // namespace engine
