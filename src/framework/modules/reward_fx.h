#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"

namespace Tarnwick::Common::UI {

/// One icon of a RewardAnimator. A copy of its object is a hidden icon that is not part of a
/// burst, since the flight that moves the original is the original's.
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

private:
    void CopyStateFrom(const engine::Component& original, const engine::CopyMap& copies) override;
};

} // namespace Tarnwick::Common::UI
