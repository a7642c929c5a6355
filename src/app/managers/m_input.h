#pragma once

#include <optional>

#include "app/managers/app_manager.h"
#include "app/managers/input_types.h"
#include "engine/reactive/command.h"
#include "engine/reactive/property.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace Pennick::Brindle::AppManagers {

/// Turns the first finger into touch positions, a virtual joystick and swipes while a round is
/// played. A finger over an interface element is not heard, but every touch that is heard has one
/// start and one end.
class MInput : public Manager<MInput> {
    ENGINE_TYPE(MInput, Manager<MInput>)

public:
    static void Describe(engine::TypeBuilder<MInput>& type);

    /// True from the start of the gameplay until the round is finished or abandoned.
    engine::Property<bool> IsEnabled;

    /// The finger, in screen pixels.
    engine::Property<engine::Vec3> OnInputStart;
    engine::Property<engine::Vec3> OnInputHold;
    engine::Property<engine::Vec3> OnInputEnd;

    /// The stick's offset, x and y from -1 to 1. The hold value outlasts its touch.
    engine::Command<engine::Vec3> OnJoystickStart;
    engine::Property<engine::Vec3> OnJoystickHold;
    engine::Command<engine::Vec3> OnJoystickEnd;

    /// At the end of a touch that has moved along an axis, however little.
    engine::Command<> OnSwipeUp;
    engine::Command<> OnSwipeDown;
    engine::Command<> OnSwipeLeft;
    engine::Command<> OnSwipeRight;

private:
    engine::Task<> ManagerInitialization() override;
    void OnManagerDisable() override;

    void StartPolling();
    void StopPolling();
    void ShowJoystick(bool fingerDown);
    void ShowDebugText(bool shown);

    void UpdateInput();
    void InputStart(const engine::Vec3& position);
    void InputHold(const engine::Vec3& position);
    void InputEnd(const engine::Vec3& position);
    void AnnounceSwipe(const engine::Vec3& direction);
    /// Also moves the stick's base and its graphics.
    engine::Vec3 GetJoystickInput(const engine::Vec3& position);
    static engine::Vec3 RemapInput(const engine::Vec3& offset, float radius);
    /// The radius in screen pixels on the present screen.
    float Radius() const;

    InputUpdate _updateType = InputUpdate::Update;
    float _horizontalThreshold = 0;
    float _verticalThreshold = 0;
    /// How far a swipe's unit direction may stray across its axis.
    float _sideThreshold = 0.5f;
    bool _useJoyStick = false;
    DisplayOptions _display = DisplayOptions::ShowOnInput;
    /// Whether the base stays where the touch began, or is pulled along by the finger.
    bool _isStatic = false;
    /// The stick's radius in pixels of the interface's reference resolution, above zero. It grows
    /// and shrinks with the canvas that draws the stick, so that the same share of the screen
    /// steers alike on every screen and the knob stays in its ring.
    float _maxMagnitude = 150;

    /// The graphics, on a canvas whose positions are screen pixels: the knob and the base.
    engine::Ref<engine::CanvasGroup> _joystickGroup;
    engine::Ref<engine::Transform> _stick;
    engine::Ref<engine::Transform> _stickArea;
    engine::Property<bool> _debug;
    engine::Ref<engine::Text> _inputDebug;

    engine::SubscriptionGroup _updateDisposables;
    engine::SubscriptionGroup _debugDisposables;
    /// The finger whose start has been delivered and whose end has not.
    std::optional<int> _finger;
    engine::Vec3 _inputStartPos;
    engine::Vec3 _stickInputStartPos;
    engine::Vec3 _inputCurrentPos;
    engine::Vec3 _inputEndPos;
};

} // namespace Pennick::Brindle::AppManagers
