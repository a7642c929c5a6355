/*
 * Grows the listed parts from startScale to full size, each starting a little after the one
 * before. A new run first completes what is left of the last.
 */
#include "gui/gui_popup_tweener.h"

#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/tween/tween.h"

namespace Pennick::Gui {
namespace {

bool IsShown(const engine::Ref<engine::Transform>& part) {
    return part && part->GetSceneObject().IsActiveInHierarchy();
}

} // namespace

void GuiPopupTweener::Describe(engine::TypeBuilder<GuiPopupTweener>& type) {
    // Times: 0 shows the elements at once, and a time below it means nothing; a scale below 0 would
    // turn them inside out.
    type.Field("animationTime", &GuiPopupTweener::animationTime, engine::AtLeast(0))
        .Field("delayBetweenElements", &GuiPopupTweener::delayBetweenElements, engine::AtLeast(0))
        .Field("startScale", &GuiPopupTweener::startScale, engine::AtLeast(0))
        .Field("elements", &GuiPopupTweener::elements)
        .Field("animationCurve", &GuiPopupTweener::animationCurve);
}

engine::Task<> GuiPopupTweener::StartOpenTween() {
    CancelTween();
    // Shrinks all of them beforehand, so that parts still waiting their turn are not seen.
    for (const auto& part : elements) {
        if (IsShown(part)) {
            part->SetLocalScale(engine::Vec3(0));
        }
    }
    // Walks a copy, as `elements` may change while the coroutine waits. With the default times,
    // three parts start at 0, 0.3 and 0.6 seconds, and the last is done at 1.2.
    for (const auto& part : std::vector(elements)) {
        if (IsShown(part)) {
            part->SetLocalScale(engine::Vec3(startScale));
            // Completion sets the scale to 1 even if the curve ends elsewhere.
            engine::Tweens::Scale(*part, engine::Vec3(1), animationTime)
                .SetEase(animationCurve)
                .OnComplete([part] { part->SetLocalScale(engine::Vec3(1)); });
            co_await engine::Seconds(delayBetweenElements);
        }
    }
}

void GuiPopupTweener::CancelTween() {
    for (const auto& part : elements) {
        if (part) {
            engine::Tweens::CompleteAll(part->GetSceneObject());
        }
    }
}

} // namespace Pennick::Gui
