/*
 * Shows, hides and fades an element through the alpha of its canvas group. SetVisible switches at
 * once, while CrossFadeAlpha runs a routine that moves the alpha a step each frame.
 */
#include "gui/ui_canvas_group_base.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/math/scalar.h"
#include "utilities/pennick_log.h"

namespace Pennick::UI {
namespace {

// Lerp covers a share of the remaining distance each time and may never arrive, so a fade ends
// once it is this near.
constexpr float CloseEnoughAlpha = 0.01f;

float NextAlpha(UICanvasGroupBase::TransitionType type, float alpha, float to, float step) {
    switch (type) {
        case UICanvasGroupBase::TransitionType::MoveTowards:
            return engine::MoveTowards(alpha, to, step);
        case UICanvasGroupBase::TransitionType::Lerp:
            return engine::Lerp(alpha, to, step);
    }
    Utils::PennickLog::LogErrorFormat("Invalid transition type {0}", static_cast<int>(type));
    return 0;
}

} // namespace

void UICanvasGroupBase::Describe(engine::TypeBuilder<UICanvasGroupBase>& type) {
    // An alpha: the share of opacity.
    type.Field("HideAlpha", &UICanvasGroupBase::_hideAlpha, engine::Between(0, 1))
        .Field("CanvasGroup", &UICanvasGroupBase::_canvasGroup);
}

bool UICanvasGroupBase::Visible() const {
    // The comparison is strict, so an element hidden at _hideAlpha counts as not visible even if
    // that alpha is above 0.
    return GetSceneObject().IsActiveSelf() && CanvasGroup().Alpha() > _hideAlpha;
}

void UICanvasGroupBase::SetVisible(bool value, bool affectRaycasts, bool hideCompletely) {
    CanvasGroup().SetAlpha(value ? 1 : (hideCompletely ? 0 : _hideAlpha));
    if (affectRaycasts) {
        CanvasGroup().SetBlocksRaycasts(value);
    }
}

engine::RoutineHandle UICanvasGroupBase::CrossFadeAlpha(float to, float speed, float delay,
                                                        TransitionType transitionType,
                                                        Action finished) {
    // Stops every routine of this behaviour, so a fade that is replaced never calls its
    // `finished`.
    StopAllRoutines();
    return StartRoutine(CrossFade(to, speed, delay, transitionType, std::move(finished)));
}

engine::Routine UICanvasGroupBase::CrossFade(float to, float speed, float delay,
                                             TransitionType type, Action finished) {
    co_await engine::Seconds(delay);
    // The speed must be positive for the alpha to get nearer. With MoveTowards, a speed of 2 and
    // frames of 0.02 seconds, each step is 0.04, so a full fade takes about half a second.
    while (std::abs(CanvasGroup().Alpha() - to) > CloseEnoughAlpha) {
        CanvasGroup().SetAlpha(
            NextAlpha(type, CanvasGroup().Alpha(), to, engine::Time::Delta() * speed));
        co_await engine::NextFrame();
    }
    // Removes the small rest that the loop leaves, so `finished` sees the exact target.
    CanvasGroup().SetAlpha(to);
    if (finished) {
        finished();
    }
}

} // namespace Pennick::UI
