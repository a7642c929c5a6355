#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"

namespace Tarnwick::Common::UI {

/// One icon of a RewardAnimator.
class RewardFX : public engine::Behaviour {
    ENGINE_TYPE(RewardFX, engine::Behaviour)

public:
    /// Makes the icon invisible, and lets pointers through it.
    void Init();
    /// Ends the icon's tweens and hides it, ready for the next burst.
    void Deactivate();

    /// True while the icon is part of a burst.
    bool isActive = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
};

} // namespace Tarnwick::Common::UI
