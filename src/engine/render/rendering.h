#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/reactive/event.h"

namespace engine {

class Camera;
class FlatPainter;
class RenderTexture;
class Texture;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// A picture read back from the screen: four bytes to a pixel, red to alpha, the bottom row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Color At(int x, int y) const;
};

/// The picture as a whole. Without a RenderBackend nothing is drawn and no drawing hook runs.
namespace Rendering {

/// Raised when a camera has drawn the scene, for what lies flat in the world.
Event<FlatPainter&, const Camera&>& WorldOverlay();
/// Raised when all cameras have drawn, for what lies over the screen at its full resolution.
Event<FlatPainter&>& ScreenOverlay();

/// Values that every shader can read under these names. A global does not keep its texture alive.
void SetGlobalTexture(std::string_view name, const std::shared_ptr<Texture>& texture);
void SetGlobalVector(std::string_view name, const Vec4& value);
std::shared_ptr<Texture> GlobalTexture(std::string_view name);
std::optional<Vec4> GlobalVector(std::string_view name);

/// Stretches `source` over the whole screen. For a before-render hook.
void CopyToScreen(const RenderTexture& source);

/// Hands over the screen when this frame has been drawn; an empty picture without a back end.
void CaptureScreen(std::function<void(const Picture&)> receive);
/// Writes the screen as a PNG when this frame has been drawn, and tells whether that worked.
void SaveScreenshot(std::string fileName, std::function<void(bool saved)> done);

/// Whether pictures are drawn: true from the start. A host that needs only some frames' pictures
/// switches the others off.
void SetEnabled(bool enabled);
/// Of the last picture, shadows and interface included.
DrawStatistics LastStatistics();

} // namespace Rendering
} // namespace engine
