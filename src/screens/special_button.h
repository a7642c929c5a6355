#pragma once

#include <string>
#include <vector>

#include "app/configs/sounds_config.h"
#include "app/configs/vibrations_config.h"
#include "engine/ui/button.h"
#include "utilities/poolable.h"

namespace Pennick::Brindle::Gui {

/// The studio's button: it shrinks under the finger and springs back, may tell a long press from
/// a click, and answers every click with a sound and a vibration, also while not interactable.
class SpecialButton : public engine::Button, public Pennick::Gui::GuiPool::IPoolable {
    ENGINE_TYPE(SpecialButton, engine::Button)

public:
    static void Describe(engine::TypeBuilder<SpecialButton>& type);

    void SetButtonName(std::string tutName) { TutorialName = std::move(tutName); }

    /// The button is disabled for as long as any owner has it locked. `lockOwner` is only compared.
    void Lock(bool locked, const void* lockOwner);

    /// For callbacks that run before a click is delivered.
    void AddBeforeClickListner(engine::Delegate<> callback);
    void RemoveBeforeClickListner(const engine::Delegate<>& callback);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnSpawn() override {}
    void OnUnspawn() override {}

    std::string TutorialName;
    bool LockOnBatch = true;
    bool DesaturateTextOnLock = false;

    /// Whether a press of LongPressTimeout seconds raises `onLongPress` in place of its click.
    bool HandlesLongPress = false;
    float LongPressTimeout = 1;
    engine::Event<> onLongPress;

    Configs::SoundTypes ClickSound = Configs::SoundTypes::UIButtonClick;
    Configs::VibrationsTypes VibroType = Configs::VibrationsTypes::UIButtonClick;

    /// The lowest quality level switches this off at the button's first frame.
    bool EnableAnimation = true;
    /// What the animation scales; the button itself unless set.
    engine::Ref<engine::RectTransform> ScaleTarget;
    /// The point of the target that stays in place, in fractions from its bottom left.
    engine::Vec2 AnimationPivot{0.5f};

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void OnLongPress();
    /// Replaces the running animation.
    void Animate(const engine::Vec3& from, const engine::Vec3& to,
                 std::function<void()> onFinish = {});
    engine::Routine Scale(engine::Vec3 from, engine::Vec3 to, std::function<void()> onFinish);
    /// Where the target must be at that scale for AnimationPivot to stay in place.
    engine::Vec2 AnchoredPositionAt(const engine::Vec3& scale) const;

    std::vector<const void*> _locks;
    engine::Event<> _beforeClick;
    /// Whether the present press has been a long one.
    bool _held = false;

    /// The normal scale is relative to the target's at the first press, the others to the normal.
    engine::Vec3 _settingMinAnimationScale{0.95f};
    engine::Vec3 _settingNormalAnimationScale{1};
    engine::Vec3 _settingMaxAnimationScale{1.05f};
    /// Zero until the first animated press.
    engine::Vec3 _minAnimationScale;
    engine::Vec3 _normalAnimationScale;
    engine::Vec3 _maxAnimationScale;
    /// From an animated press to the end of its release animation.
    bool _pointerPressed = false;
    /// From an animated press to its release.
    bool _awaitsRelease = false;
    engine::RoutineHandle _scaleAnimation;
};

} // namespace Pennick::Brindle::Gui
