#pragma once

#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/behaviour.h"

namespace Tarnwick::Common::Modules::UI {

/// Scales the elements of a window up to the sizes that they have. All start together, and each
/// takes longer than the one before.
class UIWindowPopupFx : public engine::Behaviour {
    ENGINE_TYPE(UIWindowPopupFx, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<UIWindowPopupFx>& type);

    /// Completes a run that is under way first. Inactive elements are left out.
    void StartFx();
    /// Completes every tween of the elements at once.
    void CancelFx();

    /// Seconds of the first element's tween.
    float animationTime = 0.5f;
    /// Seconds by which each further element takes longer.
    float delayBetweenElements = 0.2f;
    /// The share of its size that an element starts with.
    float startScale = 0.3f;
    std::vector<engine::Ref<engine::Transform>> elements;

    /// Once for each element that has reached its size, in time or cut short.
    engine::Event<> EffectEnded;
};

} // namespace Tarnwick::Common::Modules::UI
