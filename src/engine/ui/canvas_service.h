#pragma once

#include <span>
#include <vector>

#include "engine/core/roster.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/canvas_contents.h"

namespace engine {

class CanvasMesh;
class SceneObject;

/// One canvas as it is to be drawn in this frame: both faces, blended, writing no depth.
struct CanvasDraw {
    /// Its transform places the mesh; its root's space says whether that is in screen pixels.
    const Canvas* canvas;
    const CanvasMesh* mesh;
    /// Whether the mesh differs from what the last call gave for this canvas.
    bool hasChanged;
};

/// The run's enabled canvases: fits them to the screen, finds what a pointer hits, and has their
/// meshes ready for drawing.
class CanvasService {
public:
    CanvasService();

    void Add(Canvas& canvas);
    void FitScreen();
    SceneObject* HitTest(const Vec2& screenPoint);

    /// The canvases that show something, back to front; valid until the scene changes. Their
    /// textures are complete once the Atlas's patches have been copied in after this call.
    std::span<const CanvasDraw> PrepareDraws();

private:
    /// The roots and the canvases that override their sorting, back to front.
    std::span<Canvas* const> Sorted();

    Roster<Canvas> _canvases;
    std::vector<Canvas*> _sorted;
    std::vector<CanvasEntry> _entries;
    std::vector<CanvasDraw> _draws;
    SubscriptionGroup _stages;
};

} // namespace engine
