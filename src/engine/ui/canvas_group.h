#pragma once

#include "engine/math/scalar.h"
#include "engine/scene/component.h"

namespace engine {

/// Fades its object and all below it as one, or shuts them off from pointers. Groups inside one
/// another combine; a disabled one has no effect.
class CanvasGroup : public Component {
    ENGINE_TYPE(CanvasGroup, Component)

public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// From 0 to 1. An invisible group still catches pointers.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// When off, the controls below still catch pointers but do not act on them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// When off, pointers pass through to what lies behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
