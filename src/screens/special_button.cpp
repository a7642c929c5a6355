/*
 * Turns pointer events into a scale animation, a long press and a click with its feedback. A press
 * shrinks the target; a release takes it past its normal size and back. Each leg is a routine
 * whose handle is kept in _scaleAnimation, so that a new leg replaces the running one. Disabling
 * the button breaks the chain off and restores the normal scale.
 */
#include "screens/special_button.h"

#include <utility>

#include "app/managers/m_sound.h"
#include "app/managers/m_vibrations.h"
#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/math/scalar.h"
#include "engine/render/quality_levels.h"

namespace Pennick::Brindle::Gui {

using engine::Vec2;
using engine::Vec3;

namespace {

// CallLater and CancelCalls find OnLongPress by this name, so Describe has to register it under
// the same constant.
constexpr const char* LongPressMethod = "OnLongPress";
constexpr float StepSeconds = 0.05f;
constexpr float LeastSquaredShift = 0.001f;

} // namespace

void SpecialButton::Describe(engine::TypeBuilder<SpecialButton>& type) {
    type.Field("TutorialName", &SpecialButton::TutorialName)
        .Field("LockOnBatch", &SpecialButton::LockOnBatch)
        .Field("DesaturateTextOnLock", &SpecialButton::DesaturateTextOnLock)
        .Field("HandlesLongPress", &SpecialButton::HandlesLongPress)
        // At 0 every press would be a long one.
        .Field("LongPressTimeout", &SpecialButton::LongPressTimeout, engine::Above(0))
        .Field("onLongPress", &SpecialButton::onLongPress)
        .Field("ClickSound", &SpecialButton::ClickSound)
        .Field("VibroType", &SpecialButton::VibroType)
        .Field("EnableAnimation", &SpecialButton::EnableAnimation)
        .Field("ScaleTarget", &SpecialButton::ScaleTarget)
        .Field("AnimationPivot", &SpecialButton::AnimationPivot)
        .Field("settingMinAnimationScale", &SpecialButton::_settingMinAnimationScale)
        .Field("settingNormalAnimationScale", &SpecialButton::_settingNormalAnimationScale)
        .Field("settingMaxAnimationScale", &SpecialButton::_settingMaxAnimationScale)
        .Method(LongPressMethod, &SpecialButton::OnLongPress);
}

void SpecialButton::Lock(bool locked, const void* lockOwner) {
    // Erasing first keeps an owner in the list at most once, so a repeated lock needs just one
    // unlock. With A and B both in, unlocking A leaves B and the button stays disabled.
    std::erase(_locks, lockOwner);
    if (locked) {
        _locks.push_back(lockOwner);
    }
    SetEnabled(_locks.empty());
}

void SpecialButton::AddBeforeClickListner(engine::Delegate<> callback) {
    _beforeClick.Add(std::move(callback));
}

void SpecialButton::RemoveBeforeClickListner(const engine::Delegate<>& callback) {
    _beforeClick.Remove(callback);
}

void SpecialButton::OnCreated() {
    if (!ScaleTarget) {
        ScaleTarget = GetSceneObject().GetRectTransform();
    }
}

void SpecialButton::OnFirstFrame() {
    if (engine::QualityLevels::CurrentIndex() == 0) {
        EnableAnimation = false;
    }
}

void SpecialButton::OnDisabled() {
    Button::OnDisabled();
    _awaitsRelease = false;
    _scaleAnimation.Stop();
    if (_pointerPressed && ScaleTarget) {
        // The position comes first, since AnchoredPositionAt works from the scale the target still
        // has.
        ScaleTarget->SetAnchoredPosition(AnchoredPositionAt(_normalAnimationScale));
        ScaleTarget->SetLocalScale(_normalAnimationScale);
    }
}

void SpecialButton::OnDestroyed() {
    _beforeClick.Clear();
}

void SpecialButton::OnPointerDown(const engine::PointerEvent& event) {
    if (HandlesLongPress) {
        _held = false;
        CallLater(LongPressMethod, LongPressTimeout);
    }
    Button::OnPointerDown(event);
    if (!EnableAnimation || !IsInteractable()) {
        return;
    }

    _pointerPressed = _awaitsRelease = true;
    // Measured only once, as a later press may find the target half shrunk. A target at scale 2
    // with the default settings gives 2, 1.9 and 2.1.
    if (_normalAnimationScale == Vec3(0)) {
        _normalAnimationScale = ScaleTarget->LocalScale() * _settingNormalAnimationScale;
        _minAnimationScale = _normalAnimationScale * _settingMinAnimationScale;
        _maxAnimationScale = _normalAnimationScale * _settingMaxAnimationScale;
    }
    Animate(_normalAnimationScale, _minAnimationScale);
}

void SpecialButton::OnPointerUp(const engine::PointerEvent& event) {
    if (HandlesLongPress) {
        CancelCalls(LongPressMethod);
    }
    Button::OnPointerUp(event);
    // The exchange uses up the press, so a release whose press was not animated, or was cut off by
    // OnDisabled, starts nothing.
    if (!std::exchange(_awaitsRelease, false) || !EnableAnimation || !IsInteractable()) {
        return;
    }
    Animate(_minAnimationScale, _maxAnimationScale, [this] {
        Animate(_maxAnimationScale, _normalAnimationScale, [this] { _pointerPressed = false; });
    });
}

void SpecialButton::OnPointerExit(const engine::PointerEvent&) {
    CancelCalls(LongPressMethod);
}

void SpecialButton::OnPointerClick(const engine::PointerEvent& event) {
    // _held stays set until the next pointer down, so the click that ends a long press is dropped
    // but still gives its feedback.
    if (!HandlesLongPress || !_held) {
        _beforeClick();
        Button::OnPointerClick(event);
    }
    AppManagers::Sound::PlaySound(ClickSound);
    AppManagers::Vibrations::PlayVibration(VibroType);
}

void SpecialButton::OnLongPress() {
    _held = true;
    onLongPress();
}

void SpecialButton::Animate(const Vec3& from, const Vec3& to, std::function<void()> onFinish) {
    _scaleAnimation.Stop();
    _scaleAnimation = StartRoutine(Scale(from, to, std::move(onFinish)));
}

engine::Routine SpecialButton::Scale(Vec3 from, Vec3 to, std::function<void()> onFinish) {
    const Vec2 positionFrom = AnchoredPositionAt(from);
    const Vec2 positionTo = AnchoredPositionAt(to);
    const Vec2 shift = positionTo - positionFrom;
    const bool moves = glm::dot(shift, shift) >= LeastSquaredShift;

    float elapsed = 0;
    // The test sees the progress of the pass before, so the last pass goes beyond 1: frames of
    // 0.02 seconds give 0, 0.4, 0.8 and 1.2.
    for (float progress = 0; progress <= 1;) {
        progress = elapsed / StepSeconds;
        ScaleTarget->SetLocalScale(engine::Lerp(from, to, progress));
        if (moves) {
            ScaleTarget->SetAnchoredPosition(engine::Lerp(positionFrom, positionTo, progress));
        }
        elapsed += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // Cleared before the callback, which may start the next leg: clearing it afterwards would lose
    // that leg's handle.
    _scaleAnimation = {};
    if (onFinish) {
        onFinish();
    }
}

Vec2 SpecialButton::AnchoredPositionAt(const Vec3& scale) const {
    const engine::RectTransform& target = *ScaleTarget;
    // The shift is the change in size times the distance between the pivots. A target 100 wide
    // with its pivot at 0 and AnimationPivot at 0.5, going from scale 1 to 0.95, moves right by
    // 0.05 * 100 * 0.5 = 2.5.
    return target.AnchoredPosition() +
           Vec2(target.LocalScale() - scale) * target.Size() * (AnimationPivot - target.Pivot());
}

} // namespace Pennick::Brindle::Gui
