/*
 * Polls the first touch while IsEnabled is true and turns it into start, hold and end positions,
 * an optional joystick and swipes. MGame's commands switch IsEnabled, whose subscription starts or
 * stops the polling. Each poll runs UpdateInput, which compares the touch with _finger and calls
 * InputStart, InputHold or InputEnd. _finger is set just before a start and cleared first thing in
 * an end, which keeps the two paired.
 */
#include "app/managers/m_input.h"

#include <cmath>

#include <fmt/format.h>

#include "app/managers/m_game.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/reactive/timers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace Pennick::Brindle::AppManagers {

using engine::Vec3;

namespace {

engine::Stream<> StepsOf(InputUpdate updateType) {
    switch (updateType) {
        case InputUpdate::Fixed:
            return engine::EveryPhysicsStep();
        case InputUpdate::Late:
            return engine::AfterEveryFrame();
        default:
            return engine::EveryFrame();
    }
}

} // namespace

void MInput::Describe(engine::TypeBuilder<MInput>& type) {
    type.Field("updateType", &MInput::_updateType)
        // Distances a finger travels to swipe: at 0 any travel is one.
        .Field("horizontalThreshold", &MInput::_horizontalThreshold, engine::AtLeast(0))
        .Field("verticalThreshold", &MInput::_verticalThreshold, engine::AtLeast(0))
        .Field("sideThreshold", &MInput::_sideThreshold, engine::AtLeast(0))
        .Field("useJoyStick", &MInput::_useJoyStick)
        .Field("display", &MInput::_display)
        .Field("isStatic", &MInput::_isStatic)
        // The stick's offset is divided by its radius.
        .Field("maxMagnitude", &MInput::_maxMagnitude, engine::Above(0))
        .RequiredField("joystickGroup", &MInput::_joystickGroup)
        .RequiredField("stick", &MInput::_stick)
        .RequiredField("stickArea", &MInput::_stickArea)
        .Field("debug", &MInput::_debug)
        .RequiredField("inputDebug", &MInput::_inputDebug);
}

engine::Task<> MInput::ManagerInitialization() {
    const auto game = co_await Managers::ResolveAsync<MGame>();
    game->OnGameplayStarted.Subscribe([this] { IsEnabled = true; }).AddTo(LifetimeDisposables);
    game->OnRoundFinished.Subscribe([this] { IsEnabled = false; }).AddTo(LifetimeDisposables);
    game->OnRoundAbandoned.Subscribe([this] { IsEnabled = false; }).AddTo(LifetimeDisposables);
    _debug.Subscribe([this](bool shown) { ShowDebugText(shown); }).AddTo(LifetimeDisposables);
    IsEnabled.Subscribe([this](bool enabled) { enabled ? StartPolling() : StopPolling(); })
        .AddTo(LifetimeDisposables);
}

void MInput::OnManagerDisable() {
    _updateDisposables.Clear();
    _debugDisposables.Clear();
}

void MInput::StartPolling() {
    ShowJoystick(false);
    StepsOf(_updateType).Subscribe([this] { UpdateInput(); }).AddTo(_updateDisposables);
}

void MInput::StopPolling() {
    // Polling stops first, then a finger still held gets its end at its last known position, so
    // listeners are not left with an open touch.
    _updateDisposables.Clear();
    if (_finger) {
        InputEnd(_inputCurrentPos);
    }
    ShowJoystick(false);
}

// Always ignores the finger and ShowOnInput follows it. With another option the stick stays
// invisible.
void MInput::ShowJoystick(bool fingerDown) {
    const bool shown = _display == DisplayOptions::Always ||
                       (_display == DisplayOptions::ShowOnInput && fingerDown);
    _joystickGroup->SetAlpha(shown ? 1 : 0);
}

void MInput::ShowDebugText(bool shown) {
    _inputDebug->GetSceneObject().SetActive(shown);
    // Clearing before subscribing keeps a repeated true from writing the text twice per update.
    _debugDisposables.Clear();
    if (!shown) {
        return;
    }
    OnJoystickHold
        .Subscribe([this](const Vec3& stick) {
            // InputHold sets OnInputHold just before OnJoystickHold, so both numbers come from the
            // same poll. Without the joystick this text is not refreshed.
            const Vec3& finger = OnInputHold.Value();
            _inputDebug->SetText(fmt::format("x: {:.0f}, y: {:.0f}\n x: {:.2f},y: {:.2f}", finger.x,
                                             finger.y, stick.x, stick.y));
        })
        .AddTo(_debugDisposables);
}

// If finger 0 was tracked and finger 1 now comes first, finger 0 gets its end at its last
// position, and finger 1 can start within the same poll.
void MInput::UpdateInput() {
    const auto touches = engine::Input::Touches();
    // A frame without a physics step can hide a touch's end from the poll.
    if (_finger && (touches.empty() || touches.front().finger != *_finger)) {
        InputEnd(_inputCurrentPos);
    }
    if (touches.empty()) {
        return;
    }

    const engine::Touch& touch = touches.front();
    const Vec3 position(touch.position, 0);
    // Tested before the interface check, so a touch lifted over a button still gets its end. A
    // touch whose start was never delivered ends silently.
    if (touch.IsOver()) {
        if (_finger) {
            InputEnd(position);
        }
        return;
    }
    // A tracked finger that slides over the interface gets no holds there, but keeps its start
    // position and carries on once it leaves.
    if (engine::Pointers::IsOverInterface(touch.finger)) {
        return;
    }
    // A finger that was down before the round, or has slid off a button, starts where it is now.
    if (!_finger) {
        _finger = touch.finger;
        InputStart(position);
    }
    // A touch seen in its first phase gets only a start in this poll. One picked up later gets its
    // start and first hold together.
    if (touch.phase != engine::TouchPhase::Began) {
        InputHold(position);
    }
}

void MInput::InputStart(const Vec3& position) {
    _inputStartPos = _stickInputStartPos = _inputCurrentPos = position;
    OnInputStart = position;
    if (_useJoyStick) {
        OnJoystickStart.Execute(Vec3(0));
        // Or the stick would show for a frame where the last touch left it.
        _stickArea->SetPosition(position);
        _stick->SetPosition(position);
        ShowJoystick(true);
    }
}

void MInput::InputHold(const Vec3& position) {
    _inputCurrentPos = position;
    OnInputHold = position;
    if (_useJoyStick) {
        OnJoystickHold = GetJoystickInput(position);
    }
}

void MInput::InputEnd(const Vec3& position) {
    // Cleared before anyone is told: a listener that disables the input from here reaches
    // StopPolling, which then finds no finger and sends no second end.
    _finger.reset();
    // Must precede GetJoystickInput, which recognises the end of a touch by this position and then
    // draws the knob at the centre.
    _inputEndPos = position;
    OnInputEnd = position;
    if (_useJoyStick) {
        OnJoystickEnd.Execute(GetJoystickInput(position));
        ShowJoystick(false);
    }
    AnnounceSwipe(engine::Normalized(position - _inputStartPos));
}

void MInput::AnnounceSwipe(const Vec3& direction) {
    // The direction has length 1, so a threshold of 0.5 accepts swipes within 30 degrees of an
    // axis. (0.3, 0.95) is a swipe up, while (0.6, 0.8) strays too far from both axes and
    // announces nothing.
    if (std::abs(direction.x) < _sideThreshold && direction.y != 0) {
        (direction.y > 0 ? OnSwipeUp : OnSwipeDown).Execute();
    }
    if (std::abs(direction.y) < _sideThreshold && direction.x != 0) {
        (direction.x < 0 ? OnSwipeLeft : OnSwipeRight).Execute();
    }
}

Vec3 MInput::GetJoystickInput(const Vec3& position) {
    const float radius = Radius();
    const Vec3 reach = position - _stickInputStartPos;
    const Vec3 offset = engine::ClampLength(reach, radius);
    // Pulls the base along so that the finger stays on the rim. With a radius of 150, a base at x
    // 100 and a finger at x 300, the offset is cut from 200 to 150 and the base moves to x 150.
    // Turning back then takes effect at once.
    if (!_isStatic && offset != reach) {
        _stickInputStartPos = position - offset;
    }
    _stickArea->SetPosition(_stickInputStartPos);
    _stick->SetPosition(_stickInputStartPos + (position == _inputEndPos ? Vec3(0) : offset));
    return RemapInput(offset, radius);
}

Vec3 MInput::RemapInput(const Vec3& offset, float radius) {
    // An offset of 75 with a radius of 150 gives 0.5. The clamp catches a rounding error that
    // would pass 1.
    return glm::clamp(offset / radius, -1.0f, 1.0f);
}

// A _maxMagnitude of 150 on a canvas at scale 2 gives a radius of 300 screen pixels.
float MInput::Radius() const {
    // The ring and the knob are drawn at the scale of the canvas, while their positions and the
    // finger's are screen pixels.
    return _maxMagnitude * engine::Canvas::ScaleAt(_stick->GetSceneObject());
}

} // namespace Pennick::Brindle::AppManagers
