#pragma once

#include <optional>

#include "engine/math/rect.h"

namespace engine {

/// The defaults are those of a common phone, for runs without a window.
struct ScreenMetrics {
    int width = 1080;
    int height = 1920;
    /// Dots per inch; 0 when the device does not know.
    float density = 420;
    /// Nothing for the whole screen.
    std::optional<Rect> safeArea;
};

/// The surface that the player sees, in pixels from its bottom left.
namespace Screen {

int Width();
int Height();
Vec2 Size();
/// Dots per inch; 0 when the device does not know.
float Density();
/// The part that no notch or rounded corner hides.
Rect SafeArea();

/// For the host. Throws std::invalid_argument for a screen without pixels.
void SetMetrics(const ScreenMetrics& metrics);

} // namespace Screen
} // namespace engine
