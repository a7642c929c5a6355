#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

enum class CanvasScaleMode {
    /// The scale factor, whatever the screen.
    ConstantPixelSize = 0,
    /// The largest scale at which the reference resolution fits the screen. The canvas is then
    /// never smaller than that on either axis.
    FitReference = 1,
};
ENGINE_ENUM(CanvasScaleMode, ConstantPixelSize, FitReference)

/// Decides how many pixels a unit of the root canvas on the same object takes.
class CanvasScaler : public Component {
    ENGINE_TYPE(CanvasScaler, Component)

public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    CanvasScaleMode Mode() const { return _mode; }
    void SetMode(CanvasScaleMode mode);
    /// The next two setters throw std::invalid_argument for a value that is not positive.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    const Vec2& ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vec2& resolution);

    /// Pixels to a unit on the present screen.
    float Scale() const;

private:
    void RefitCanvas();

    CanvasScaleMode _mode = CanvasScaleMode::FitReference;
    float _scaleFactor = 1;
    Vec2 _referenceResolution{1080, 1920};
};

} // namespace engine
