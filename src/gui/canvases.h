#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {
class Animator;
}

namespace Pennick::Gui::Canvases {

/// Keeps its canvas across scene loads, and gives one of constant pixel size the scale that makes
/// it 1080 units wide. Without a scaler on the object it does neither.
class CanvasBase : public engine::Behaviour {
    ENGINE_TYPE(CanvasBase, engine::Behaviour)

public:
    engine::RectTransform& CanvasRectTransform() const;
    engine::Rect CanvasRect() const { return CanvasRectTransform().GetRect(); }

    /// Set when the object is created.
    engine::Ref<engine::Canvas> CanvasObject;

protected:
    virtual engine::CanvasScaleMode GetUiScaleMode() const {
        return engine::CanvasScaleMode::ConstantPixelSize;
    }

    /// Throws when the object has none.
    engine::CanvasScaler& Scaler() const;

    void OnCreated() override;
    void OnFirstFrame() override;
};

/// The one root canvas of the GUI; a second destroys itself. Its own canvas group ignores input
/// while an animator below it plays its state "Open" or "Close".
class StaticCanvas : public CanvasBase {
    ENGINE_TYPE(StaticCanvas, CanvasBase)

public:
    static void Describe(engine::TypeBuilder<StaticCanvas>& type);

    static engine::Ref<StaticCanvas> Instance();

    /// The overlay that covers the view; null when the template names none.
    engine::CanvasGroup* FadeCanvasGroup() const { return _fadeCanvasGroup.Get(); }
    engine::Vec2 ReferenceResolution() const { return Scaler().ReferenceResolution(); }
    /// Ignores input whatever the animators do.
    void SetInputBlock(bool blocked) { _inputBlocked = blocked; }

private:
    void OnCreated() override;
    void OnFrame() override;

    engine::Ref<engine::CanvasGroup> _fadeCanvasGroup;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _inputBlocked = false;
    /// Collected anew whenever the number of children differs from `_childCount`.
    std::vector<engine::Ref<engine::Animator>> _currentAnimators;
    int _childCount = 0;
};

/// A second canvas, with two containers.
class DynamicCanvas : public CanvasBase {
    ENGINE_TYPE(DynamicCanvas, CanvasBase)

public:
    static void Describe(engine::TypeBuilder<DynamicCanvas>& type);

    /// The one created last; empty once any has been destroyed.
    static engine::Ref<DynamicCanvas> Instance();

    engine::RectTransform* PersistentContainer() const { return _persistentContainer.Get(); }
    engine::RectTransform* TemporaryContainer() const { return _temporaryContainer.Get(); }
    engine::Vec2 Resolution() const { return Scaler().ReferenceResolution(); }
    /// Switches the canvases of the active direct children.
    void SetCanvasesEnabled(bool enabled);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    engine::Ref<engine::RectTransform> _persistentContainer;
    engine::Ref<engine::RectTransform> _temporaryContainer;
};

} // namespace Pennick::Gui::Canvases
