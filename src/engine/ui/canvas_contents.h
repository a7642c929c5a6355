#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Canvas;
class Graphic;

/// What the groups, controls and masks at and above a graphic do to it.
struct InheritedLook {
    Color tint = Color::White();
    /// In the local space of the canvas.
    std::optional<Rect> clip;
    bool blocksRaycasts = true;

    bool operator==(const InheritedLook&) const = default;
};

struct CanvasEntry {
    Graphic* graphic;
    InheritedLook look;
};

/// Replaces `entries` by the enabled graphics that the canvas draws, back to front.
void ListGraphics(const Canvas& canvas, std::vector<CanvasEntry>& entries);

} // namespace engine
