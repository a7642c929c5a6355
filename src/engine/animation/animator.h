#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/clip_driver.h"
#include "engine/animation/state_machine.h"

namespace engine {

/// What an Animator is playing.
struct AnimatorState {
    NameHash name;
    bool isLooping = false;
    /// The state's own, apart from the animator's.
    float speed = 0;
    /// 0 at the clip's start and 1 at its end, beyond which it keeps counting. 1 without a clip.
    float normalizedTime = 0;
};

/// Plays the states of a StateMachine, taking at most one transition a frame and cross-fading from
/// the pose that it was in. Disabling it leaves the pose and the booleans as they are, drops the
/// pending triggers and goes back to the first state. Without a machine it does nothing. A copy of
/// its object starts in the first state with every parameter cleared, and logs warnings as this
/// one.
class Animator final : public ClipDriver {
    ENGINE_TYPE(Animator, ClipDriver)

public:
    static void Describe(TypeBuilder<Animator>& type);

    const std::shared_ptr<StateMachine>& Machine() const { return _machine; }
    /// Starts over, with every parameter cleared.
    void SetMachine(std::shared_ptr<StateMachine> machine);
    std::span<const std::shared_ptr<AnimationClip>> StateClips() const override;
    /// The first clip of that name, or null.
    const AnimationClip* FindClip(std::string_view name) const;

    /// A trigger stays set until a transition uses it. Setting a parameter that the machine does
    /// not have only logs a warning.
    void SetTrigger(NameHash trigger);
    void SetBool(NameHash boolean, bool value);
    bool GetBool(NameHash boolean) const;
    void SetLogsWarnings(bool logs) { _logsWarnings = logs; }

    /// Multiplies the speed of every state and fade. Less than 0 counts as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    bool HasState(NameHash name) const;
    /// During a cross-fade, the state that is fading in.
    AnimatorState CurrentState() const;

private:
    void OnDisabled() override;
    void CopyStateFrom(const Component& original, const CopyMap& copies) override;
    void Advance(float seconds) override;
    void TakeTransition();
    void Enter(int state, float fadeSeconds);
    void SetParameter(NameHash name, bool isTrigger, bool value);

    std::shared_ptr<StateMachine> _machine;
    StateMachine::Flags _parameters = 0;
    int _state = 0;
    float _speed = 1;
    float _fadeSeconds = 0;
    float _fadeSecondsLeft = 0;
    double _seconds = 0;
    double _eventsDoneAt = NoEventsYet;
    /// Whether a pose has been shown since the animator was enabled.
    bool _hasPosed = false;
    /// Until the pose is the present state's alone.
    bool _isEntering = true;
    bool _logsWarnings = true;
};

} // namespace engine
