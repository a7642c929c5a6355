#include "framework/modules/label_popup_fx.h"

#include "engine/assets/fields.h"

namespace Tarnwick::Common::Modules::UI {

void LabelPopupFx::Describe(engine::TypeBuilder<LabelPopupFx>& type) {
    // Times: 0 shows the label at once, and a time below it means nothing; a scale below 0 would
    // turn it inside out.
    type.Field("animationTime", &LabelPopupFx::animationTime, engine::AtLeast(0))
        .Field("showDuration", &LabelPopupFx::showDuration, engine::AtLeast(0))
        .Field("startScale", &LabelPopupFx::startScale, engine::AtLeast(0));
}

void LabelPopupFx::OnEnabled() {
    GetTransform().SetLocalScale(engine::Vec3(startScale));
    _step = engine::Tweens::Scale(GetTransform(), engine::Vec3(1), animationTime)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([this] { Hold(); });
}

void LabelPopupFx::OnDisabled() {
    // What is left of this pop would cut the next one short.
    _step.Kill();
}

void LabelPopupFx::Hold() {
    _step = engine::Tweens::DelayedCall(*this, showDuration, [this] { PopOut(); });
}

void LabelPopupFx::PopOut() {
    _step = engine::Tweens::Scale(GetTransform(), engine::Vec3(0), animationTime)
                .SetEase(engine::Ease::InBack)
                .OnComplete([this] { GetSceneObject().SetActive(false); });
}

} // namespace Tarnwick::Common::Modules::UI
