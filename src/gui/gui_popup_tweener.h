#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"

namespace Pennick::Gui {

/// Pops a dialog's parts in one after another.
class GuiPopupTweener : public engine::Behaviour {
    ENGINE_TYPE(GuiPopupTweener, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<GuiPopupTweener>& type);

    /// Parts that are missing or inactive are skipped without a pause.
    engine::Task<> StartOpenTween();
    /// Brings the parts that are growing to their full size at once.
    void CancelTween();

    /// Seconds for one part to grow.
    float animationTime = 0.6f;
    /// Seconds between the starts of two parts.
    float delayBetweenElements = 0.3f;
    float startScale = 0.3f;
    std::vector<engine::Ref<engine::Transform>> elements;
    engine::Curve animationCurve{{{0, 0}, {1, 1}}};
};

} // namespace Pennick::Gui
