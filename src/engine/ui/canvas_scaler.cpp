/*
 * Works out how many pixels a canvas unit takes, and refits the canvas on the same object when a
 * setting changes. Canvas reads Scale from its root, and only while the scaler is enabled.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/assets/fields.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("mode", &CanvasScaler::SetMode, &CanvasScaler::Mode)
        // The interface's sizes are divided by these.
        .Field("scaleFactor", &CanvasScaler::SetScaleFactor, &CanvasScaler::ScaleFactor, Above(0))
        .Field("referenceResolution", &CanvasScaler::SetReferenceResolution,
               &CanvasScaler::ReferenceResolution, Above(0));
}

void CanvasScaler::SetMode(CanvasScaleMode mode) {
    _mode = mode;
    RefitCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused as well.
    if (!(factor > 0)) {
        throw std::invalid_argument("a canvas's scale factor must be positive");
    }
    _scaleFactor = factor;
    RefitCanvas();
}

void CanvasScaler::SetReferenceResolution(const Vec2& resolution) {
    if (!(resolution.x > 0 && resolution.y > 0)) {
        throw std::invalid_argument("a canvas's reference resolution must be positive");
    }
    _referenceResolution = resolution;
    RefitCanvas();
}

float CanvasScaler::Scale() const {
    if (_mode == CanvasScaleMode::ConstantPixelSize) {
        return _scaleFactor;
    }
    const Vec2 ratio = Screen::Size() / _referenceResolution;
    // A 1080 by 2400 screen has ratios of 1 and 1.25 to the default reference. The smaller one, 1,
    // keeps the reference's full width on the screen.
    return glm::min(ratio.x, ratio.y);
}

void CanvasScaler::RefitCanvas() {
    // Without an active scaler the new value is just stored.
    if (Canvas* canvas = IsActiveAndEnabled() ? GetComponent<Canvas>() : nullptr) {
        canvas->FitScreen();
    }
}

} // namespace engine
