/*
 * Shrinks each active element and tweens it back to the scale it had, with a longer tween for each
 * one in turn. A new run completes the old one first, and each tween that completes raises
 * EffectEnded.
 */
#include "framework/modules/ui_window_popup_fx.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"

namespace Tarnwick::Common::Modules::UI {

void UIWindowPopupFx::Describe(engine::TypeBuilder<UIWindowPopupFx>& type) {
    // Times: 0 shows the elements at once, and a time below it means nothing; a scale below 0 would
    // turn them inside out.
    type.Field("animationTime", &UIWindowPopupFx::animationTime, engine::AtLeast(0))
        .Field("delayBetweenElements", &UIWindowPopupFx::delayBetweenElements, engine::AtLeast(0))
        .Field("startScale", &UIWindowPopupFx::startScale, engine::AtLeast(0))
        .Field("elements", &UIWindowPopupFx::elements)
        .Field("EffectEnded", &UIWindowPopupFx::EffectEnded)
        .Method("StartFx", &UIWindowPopupFx::StartFx)
        .Method("CancelFx", &UIWindowPopupFx::CancelFx);
}

void UIWindowPopupFx::StartFx() {
    // This must come before the scales are read. An element caught halfway through a tween would
    // otherwise take its half-grown scale as the finish and shrink with every restart.
    CancelFx();
    float seconds = animationTime;
    for (const engine::Ref<engine::Transform>& element : elements) {
        if (!element || !element->GetSceneObject().IsActiveInHierarchy()) {
            continue;
        }
        const engine::Vec3 finishScale = element->LocalScale();
        element->SetLocalScale(finishScale * startScale);
        engine::Tweens::Scale(*element, finishScale, seconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self = engine::Ref(this)] {
                if (self) {
                    self->EffectEnded();
                }
            });
        // Only elements that are animated add to the time. With the defaults, three of them take
        // 0.5, 0.7 and 0.9 seconds, and an inactive one between them leaves no gap.
        seconds += delayBetweenElements;
    }
}

void UIWindowPopupFx::CancelFx() {
    // A listener of EffectEnded may change the list.
    for (const engine::Ref<engine::Transform>& element : std::vector(elements)) {
        if (element) {
            engine::Tweens::CompleteAll(element->GetSceneObject());
        }
    }
}

} // namespace Tarnwick::Common::Modules::UI
