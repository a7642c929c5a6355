/*
 * Keeps the references through which a RewardAnimator fades and moves an icon, and resets the icon
 * between bursts.
 */
#include "framework/modules/reward_fx.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace Tarnwick::Common::UI {

void RewardFX::Init() {
    // A group that came with the template is reused.
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) {
        canvasGroup = GetSceneObject().AddComponent<engine::CanvasGroup>();
    }
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);

    rectTransform = GetSceneObject().GetRectTransform();
    if (!rectTransform) {
        engine::Log::Error("RewardFX object should have RectTransform component", this);
    }
}

void RewardFX::Deactivate() {
    // Before the alpha is set, or a fade still running could overwrite it.
    engine::Tweens::KillAll(GetSceneObject());
    isActive = false;
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
}

// Points the copy at its own components, so that it does not drive the original's. `isActive` is
// not taken over, which leaves the copy idle.
void RewardFX::CopyStateFrom(const engine::Component& original, const engine::CopyMap& copies) {
    // Both are on the icon's own object.
    const auto& from = static_cast<const RewardFX&>(original);
    if (from.canvasGroup) {
        canvasGroup = engine::As<engine::CanvasGroup>(copies.CopyOf(*from.canvasGroup));
    }
    if (from.rectTransform) {
        rectTransform = engine::As<engine::RectTransform>(copies.CopyOf(*from.rectTransform));
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
}

} // namespace Tarnwick::Common::UI
