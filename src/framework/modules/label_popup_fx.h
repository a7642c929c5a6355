#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Tarnwick::Common::Modules::UI {

/// Whenever it is enabled: pops its object in, holds it, pops it out and deactivates it.
class LabelPopupFx : public engine::Behaviour {
    ENGINE_TYPE(LabelPopupFx, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<LabelPopupFx>& type);

    /// Seconds of each of the two pops.
    float animationTime = 0.5f;
    /// Seconds at full size.
    float showDuration = 1;
    float startScale = 0.3f;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Hold();
    void PopOut();

    engine::Tween _step;
};

} // namespace Tarnwick::Common::Modules::UI
