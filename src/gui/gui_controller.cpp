/*
 * Takes a GUI element through a show: OnEnabled starts Init, Setup gives a dialog its sorting
 * order, AnimateOpen and AnimateClose choose an animation and raise OnOpen or OnClose, and Dispose
 * readies the element for its next use. Fades and animator waits share one routine handle, so
 * starting either first stops the one under way. SetEnvironment has to come before a dialog's
 * Setup and before any close, since both go through the manager.
 */
#include "gui/gui_controller.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"
#include "gui/canvases.h"
#include "gui/gui_popup_tweener.h"
#include "gui/i_gui_manager.h"
#include "utilities/gentle_animation.h"
#include "utilities/pennick_log.h"
#include "utilities/scene_object_extensions.h"

namespace Pennick::Gui {

using Utils::PennickLog;

namespace {

/// Leaves an order free between two dialogs, for the backdrop.
constexpr int SortingStep = 2;

int RootSortingOrder() {
    return Canvases::StaticCanvas::Instance()->CanvasObject->SortingOrder();
}

// Takes its arguments by value because they must live on in the coroutine while it waits.
engine::Routine RunAfter(float seconds, std::function<void()> done) {
    co_await engine::Seconds(seconds);
    done();
}

} // namespace

// The open and close speeds also divide the clip length in GetAnimationTime, another reason to
// keep them above zero.
void GuiController::Describe(engine::TypeBuilder<GuiController>& type) {
    type.Field("animationType", &GuiController::_animationType)
        .Field("gentleAnimation", &GuiController::_gentleAnimation)
        .Field("popupTweener", &GuiController::_popupTweener)
        // An element whose speed is not positive never finishes opening.
        .Field("crossFadeSpeed", &GuiController::_crossFadeSpeed, engine::Above(0))
        .Field("openSpeed", &GuiController::_openSpeed, engine::Above(0))
        .Field("closeSpeed", &GuiController::_closeSpeed, engine::Above(0))
        .Field("forceNoAutoSorting", &GuiController::_forceNoAutoSorting)
        .Field("IsModal", &GuiController::IsModal);
}

void GuiController::OnEnabled() {
    if (!std::exchange(_firstEnable, false)) {
        Init().AddTo(_init);
        // Its first stretch runs before it joins the group, so a disable in there found nothing
        // to unwind, and the next show would find it still waiting.
        if (!IsActiveAndEnabled()) {
            _init.Clear();
        }
    }
}

void GuiController::OnFirstFrame() {
    if (!_closing) {
        FindGentleAnimation();
    }
}

// A component set in the asset wins, then one on this object, then the first found among the
// direct children; deeper levels are not searched.
void GuiController::FindGentleAnimation() {
    if (!_gentleAnimation) {
        _gentleAnimation = GetComponent<Utils::GentleAnimation>();
    }
    for (const engine::Transform* child : GetTransform().Children()) {
        if (!_gentleAnimation) {
            _gentleAnimation = child->GetComponent<Utils::GentleAnimation>();
        }
    }
}

void GuiController::ClearBindings() {
    // Goes first, so that a waiting Init cannot add to the two groups once they are emptied.
    _init.Clear();
    _lifetimeDisposables.Clear();
    _buttonBindings.Clear();
}

void GuiController::Dispose() {
    ClearBindings();
    _isDialogOpened = false;
    _closing = false;
}

void GuiController::SetEnvironment(IGuiManager& manager) {
    _guiManager = manager;
}

void GuiController::Setup(DisplayMode mode) {
    GuiControllerBase::Setup(mode);
    engine::Canvas* canvas = OwnCanvas();
    if (canvas == nullptr) {
        return;
    }
    // With _forceNoAutoSorting this value stands. Otherwise, if the manager reports 4 and the root
    // canvas sorts at 10, _sortingOrder becomes 6 and the canvas gets 16, which leaves 15 for the
    // backdrop.
    _sortingOrder = canvas->SortingOrder();
    if (!_forceNoAutoSorting) {
        _sortingOrder = _guiManager->GetCurrentMaxSortingOrder() + SortingStep;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(RootSortingOrder() + _sortingOrder);
    }
    SceneObjectExtensions::EnsureComponent<engine::Raycaster>(GetSceneObject());
}

void GuiController::ResetSortingOrder() {
    if (engine::Canvas* canvas = OwnCanvas()) {
        canvas->SetSortingOrder(RootSortingOrder() + SortingStep);
    }
}

// A disabled animation is treated as None and finishes within this call. The popup tween is only
// started here: finish follows at once and does not wait for it.
void GuiController::AnimateOpen() {
    const auto finish = [this] {
        // Set before the event, so that listeners of OnOpen already find the dialog opened.
        _isDialogOpened = true;
        OnOpen();
    };
    if (_animationType == AnimationType::CrossFade ||
        _animationType == AnimationType::PopupTweener) {
        // Its last use may have left it faded out, and this opening may not fade it in.
        CanvasGroup().SetAlpha(1);
    }
    switch (_animationDisabled ? AnimationType::None : _animationType) {
        case AnimationType::Animator:
            return Animate("open", _openSpeed, finish);
        case AnimationType::GentleAnimation:
            return PlayGently(GentleAnimationType::Open, finish);
        case AnimationType::CrossFade:
            return FadeFromTo(0, 1, finish);
        case AnimationType::PopupTweener:
            if (_popupTweener) {
                _popupTweener->StartOpenTween();
            } else {
                PennickLog::LogWarningFormat("No PopupFX for {0}", GetType().FullName());
            }
            break;
        case AnimationType::None:
            break;
    }
    finish();
}

void GuiController::AnimateClose() {
    _closing = true;
    // What it would still bind is of no use to an element on its way out.
    _init.Clear();
    const auto finish = [this] { OnClose(); };
    switch (_animationDisabled ? AnimationType::None : _animationType) {
        case AnimationType::Animator:
            // A close that arrives while the open clip is still being waited for plays no clip: it
            // drops that wait and finishes at once.
            if (!_currentAnimationRoutine.IsRunning()) {
                return Animate("close", _closeSpeed, finish);
            }
            StopCurrentAnimationRoutine();
            break;
        case AnimationType::GentleAnimation:
            return PlayGently(GentleAnimationType::Close, finish);
        case AnimationType::CrossFade:
        case AnimationType::PopupTweener:
            // A popup also closes with a fade, which is why AnimateOpen has to restore its alpha.
            return FadeFromTo(1, 0, finish);
        case AnimationType::None:
            break;
    }
    finish();
}

void GuiController::PlayGently(GentleAnimationType clip, Action done) {
    StopCurrentAnimationRoutine();
    // A copy from the pool starts to open before its first frame.
    FindGentleAnimation();
    if (!_gentleAnimation) {
        // Without a player the step still completes, so OnOpen or OnClose is raised all the same.
        PennickLog::LogWarningFormat("No GentleAnimation for {0}", GetType().FullName());
        return done();
    }
    _gentleAnimation->Stop();
    _gentleAnimation->PlayClipByIndex(static_cast<int>(clip),
                                      [self = engine::Ref(this), done](const auto&) {
                                          if (self) {
                                              done();
                                          }
                                      });
}

void GuiController::FadeFromTo(float from, float to, Action done) {
    StopCurrentAnimationRoutine();
    // The fade starts from a fixed alpha, not from the present one. At the default speed of 4,
    // going from 0 to 1 takes a quarter of a second.
    CanvasGroup().SetAlpha(from);
    _currentAnimationRoutine = CrossFadeAlpha(to, _crossFadeSpeed, 0, [this, done] {
        // Emptied before done runs, because a listener may close the element from there.
        // AnimateClose would otherwise take this finished animation for a running one, or stop the
        // routine that is making the call.
        _currentAnimationRoutine = {};
        done();
    });
}

void GuiController::Animate(std::string_view name, float speed, Action done) {
    StopCurrentAnimationRoutine();
    _currentAnimationRoutine =
        StartRoutine(RunAfter(GetAnimationTime(name, speed, true), [this, done] {
            _currentAnimationRoutine = {};
            done();
        }));
}

float GuiController::GetAnimationTime(std::string_view name, float speed, bool activateAnimation) {
    float longest = 0;
    for (engine::Animator* animator :
         GetSceneObject().GetComponentsInChildren<engine::Animator>()) {
        animator->SetSpeed(speed);
        if (const engine::AnimationClip* clip = animator->FindClip(name)) {
            if (activateAnimation) {
                animator->SetTrigger(name);
            }
            longest = std::max(longest, clip->Length());
        }
    }
    return longest / speed;
}

void GuiController::StopCurrentAnimationRoutine() {
    // The member is emptied before the stop. This also runs with an empty handle, as before the
    // first animation.
    std::exchange(_currentAnimationRoutine, {}).Stop();
}

// IsModal plays no part here: it concerns clicks on the backdrop, and the back key closes a modal
// dialog too.
bool GuiController::OnAndroidBackButton() {
    if (!IsDialog(GetDisplayMode())) {
        return false;
    }
    Close();
    return true;
}

void GuiController::Close() {
    _guiManager->Close(*this, true);
}

void GuiController::CloseImmediate() {
    // Init and the bindings end before the manager is called and before the close listeners run.
    ClearBindings();
    // Taking the element away drops its close notification.
    const engine::Event<> onClose = OnClose;
    _guiManager->Close(*this, false);
    onClose();
}

} // namespace Pennick::Gui
