#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "gui/gui_controller_base.h"

namespace Pennick::Utils {
class GentleAnimation;
}

namespace Pennick::Gui {

class GuiPopupTweener;
class IGuiManager;

/// The base of every screen, dialog and panel: it opens and closes with an animation, sorts a
/// dialog above the others, and runs `Init` each time the element is shown.
class GuiController : public GuiControllerBase {
    ENGINE_TYPE(GuiController, GuiControllerBase)

public:
    enum class AnimationType {
        None = 0,
        Animator = 1,
        GentleAnimation = 2,
        CrossFade = 3,
        PopupTweener = 4
    };
    /// The positions of the two clips in the clip player.
    enum class GentleAnimationType { Open = 0, Close = 1 };

    static void Describe(engine::TypeBuilder<GuiController>& type);

    /// Relative to the root canvas.
    int SortingOrder() const { return _sortingOrder; }
    /// Sorts the canvas as the lowest dialog's; SortingOrder keeps its value.
    void ResetSortingOrder();
    /// From now on it opens and closes at once.
    void DisableAnimation() { _animationDisabled = true; }
    /// The length of the longest clip of that name among the element's active animators, at
    /// `speed`, which they all take. With `activateAnimation` those that have it get the trigger
    /// too.
    float GetAnimationTime(std::string_view name, float speed, bool activateAnimation);

    void Dispose() override;
    void Setup(DisplayMode mode) override;
    void AnimateOpen() override;
    void AnimateClose() override;
    /// A dialog closes; any other element lets the key pass.
    bool OnAndroidBackButton() override;
    void Close() override;
    virtual void CloseImmediate();
    virtual void SetEnvironment(IGuiManager& manager);

    /// Whether a click on the backdrop leaves this dialog open.
    bool IsModal = false;

protected:
    /// Runs at every enabling but the first, which the pool has used up. One that still waits
    /// when the element starts to close or is disabled is unwound there, so that nothing that it
    /// would bind outlives the show.
    virtual engine::Task<> Init() { co_return; }
    virtual void StopCurrentAnimationRoutine();
    /// Plays the animators' clip of that name, and runs `done` when it is over.
    void Animate(std::string_view name, float speed, Action done);

    /// Both groups are cleared when the element is disabled or disposed.
    engine::SubscriptionGroup& LifetimeDisposables() { return _lifetimeDisposables; }
    engine::SubscriptionGroup& ButtonBindings() { return _buttonBindings; }
    /// From the end of the open animation until the element is disposed.
    bool IsDialogOpened() const { return _isDialogOpened; }

    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override { ClearBindings(); }

private:
    void ClearBindings();
    void FindGentleAnimation();
    void PlayGently(GentleAnimationType clip, Action done);
    void FadeFromTo(float from, float to, Action done);

    AnimationType _animationType = AnimationType::CrossFade;
    engine::Ref<Utils::GentleAnimation> _gentleAnimation;
    engine::Ref<GuiPopupTweener> _popupTweener;
    /// Alpha to a second.
    float _crossFadeSpeed = 4;
    float _openSpeed = 1;
    float _closeSpeed = 1;
    /// Keeps the canvas's own sorting order.
    bool _forceNoAutoSorting = false;

    engine::Ref<IGuiManager> _guiManager;
    int _sortingOrder = 0;
    bool _isDialogOpened = false;
    bool _closing = false;
    bool _animationDisabled = false;
    bool _firstEnable = true;
    engine::SubscriptionGroup _lifetimeDisposables;
    engine::SubscriptionGroup _buttonBindings;
    /// The Init of this show, while it runs.
    engine::SubscriptionGroup _init;
    engine::RoutineHandle _currentAnimationRoutine;
};
ENGINE_ENUM(GuiController::AnimationType, None, Animator, GentleAnimation, CrossFade, PopupTweener)

} // namespace Pennick::Gui
