#pragma once

#include <memory>

#include "engine/core/roster.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class CanvasMesh;

enum class CanvasSpace {
    /// Over all that the cameras draw. The root fills the screen, and the world positions of its
    /// descendants are screen pixels.
    Screen,
    /// Part of the scene, wherever its transform puts it. Pointers do not reach it.
    World,
};
ENGINE_ENUM(CanvasSpace, Screen, World)

/// Draws the graphics on its object and below it, in hierarchy order. Disabling it hides them all,
/// from pointers too. A canvas inside another is drawn in its place there, unless it overrides the
/// sorting. A copy of its object has the same shader channels, and a mesh of its own.
class Canvas : public Component {
    ENGINE_TYPE(Canvas, Component)

public:
    static void Describe(TypeBuilder<Canvas>& type);

    Canvas();
    ~Canvas() override;

    /// Only the root's counts.
    CanvasSpace Space() const { return _space; }

    /// Higher is drawn later and hit first. Counts for a root, and where sorting is overridden.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// Flags for the texture coordinates 1 to 3. Graphics have only the first set, so no flag
    /// changes the picture.
    int ExtraShaderChannels() const { return _extraShaderChannels; }
    void SetExtraShaderChannels(int flags) { _extraShaderChannels = flags; }

    /// The outermost canvas at or above this one.
    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    /// Screen pixels to a canvas unit, by the root's scaler; 1 without one.
    float Scale() const;
    /// The scale of the canvas that draws `object`; 1 for an object on no canvas.
    static float ScaleAt(const SceneObject& object);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void CopyStateFrom(const Component& original, const CopyMap& copies) override;

private:
    friend class CanvasScaler;
    friend class CanvasService;

    /// Makes a root in screen space cover the screen.
    void FitScreen();

    CanvasSpace _space = CanvasSpace::Screen;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    int _extraShaderChannels = 0;
    std::unique_ptr<CanvasMesh> _mesh;
    Seat _seat;
};

/// Lets pointers hit the graphics of the canvas on the same object. Every root and every canvas
/// that overrides its sorting needs its own.
class Raycaster : public Component {
    ENGINE_TYPE(Raycaster, Component)
};

} // namespace engine
