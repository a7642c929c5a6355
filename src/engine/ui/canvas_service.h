#pragma once

#include <span>
#include <vector>

#include "engine/core/roster.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"

namespace engine {

class FlatPainter;
class SceneObject;

/// The run's enabled canvases: fits them to the screen, finds what a pointer hits, and paints
/// them when the renderer asks.
class CanvasService {
public:
    CanvasService();

    void Add(Canvas& canvas);
    void FitScreen();
    SceneObject* HitTest(const Vec2& screenPoint);

    /// Paints the canvases of one space on these layers, back to front.
    void Paint(FlatPainter& painter, CanvasSpace space, std::uint32_t layers = ~0u);

private:
    /// The roots and the canvases that override their sorting, back to front.
    std::span<Canvas* const> Sorted();

    Roster<Canvas> _canvases;
    std::vector<Canvas*> _sorted;
    std::vector<CanvasEntry> _entries;
    SubscriptionGroup _stages;
};

} // namespace engine
