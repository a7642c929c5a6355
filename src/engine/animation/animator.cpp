/*
 * Runs a state machine's clips through a rig. Advance looks for a transition first, then moves the
 * state's clock on, writes the pose and raises the events last. Enter is the one way into a state,
 * for a new machine, a transition or a disabling alike, and resets the clocks that Advance reads.
 * The parameters are bits of one mask, whose meaning comes from the present machine.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/log.h"

namespace engine {
namespace {

float LengthOf(const std::shared_ptr<AnimationClip>& clip) {
    return clip ? clip->Length() : 0;
}

} // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("machine", &Animator::SetMachine, &Animator::Machine)
        .Field("speed", &Animator::SetSpeed, &Animator::Speed);
}

void Animator::SetMachine(std::shared_ptr<StateMachine> machine) {
    // The rig is bound to the old machine's clips and the parameter bits are that machine's flags,
    // so both go with it. The next GetRig binds the new clips.
    DropRig();
    _machine = std::move(machine);
    _parameters = 0;
    Enter(0, 0);
}

std::span<const std::shared_ptr<AnimationClip>> Animator::StateClips() const {
    return _machine ? _machine->StateClips() : std::span<const std::shared_ptr<AnimationClip>>();
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (const auto& clip : StateClips()) {
        if (clip && clip->Name() == name) {
            return clip.get();
        }
    }
    return nullptr;
}

void Animator::SetTrigger(NameHash trigger) {
    SetParameter(trigger, true, true);
}

void Animator::SetBool(NameHash boolean, bool value) {
    SetParameter(boolean, false, value);
}

bool Animator::GetBool(NameHash boolean) const {
    return _machine && (_parameters & _machine->FlagOf(boolean)) != 0;
}

void Animator::SetParameter(NameHash name, bool isTrigger, bool value) {
    // Without a machine the flag is 0, which also keeps the next condition from reading the null
    // machine.
    const StateMachine::Flags flag = _machine ? _machine->FlagOf(name) : 0;
    if (flag != 0 && ((flag & _machine->Triggers()) != 0) == isTrigger) {
        _parameters = value ? _parameters | flag : _parameters & ~flag;
    } else if (_logsWarnings) {
        Log::Warning(
            isTrigger ? "The animator has no such trigger" : "The animator has no such boolean",
            this);
    }
}

void Animator::SetSpeed(float speed) {
    _speed = std::max(0.0f, speed);
}

bool Animator::HasState(NameHash name) const {
    return _machine && _machine->FindState(name);
}

AnimatorState Animator::CurrentState() const {
    if (!_machine) {
        return {};
    }
    const StateMachine::State& state = _machine->States()[_state];
    const auto& clip = _machine->StateClips()[_state];
    // At 3 seconds into a clip of 2 the normalized time is 1.5; a length of 0 is never divided by.
    const float length = LengthOf(clip);
    return {state.name, clip && clip->IsLooping(), state.speed,
            length > 0 ? static_cast<float>(_seconds / length) : 1};
}

void Animator::CopyStateFrom(const Component& original, const CopyMap& /*copies*/) {
    _logsWarnings = static_cast<const Animator&>(original)._logsWarnings;
}

void Animator::OnDisabled() {
    ClipDriver::OnDisabled();
    if (_machine) {
        _parameters &= ~_machine->Triggers();
    }
    _hasPosed = false;
    Enter(0, 0);
}

void Animator::Advance(float seconds) {
    if (!_machine) {
        return;
    }
    Rig& rig = GetRig();
    TakeTransition();
    const int state = _state;
    const auto& clip = _machine->StateClips()[state];
    // A clip that has shown its last pose costs nothing, and leaves its fields to others.
    const bool isMoving = _seconds < LengthOf(clip) || (clip && clip->IsLooping());
    // A fade follows the animator's speed but not the state's. With a frame of 0.1 seconds, an
    // animator at 2 and a state at 0.5, the fade loses 0.2 seconds and the clip gains 0.1.
    seconds *= _speed;
    _seconds += seconds * _machine->States()[state].speed;
    // Entering forces at least one write, so that a clip of length 0 still shows its pose.
    if (!isMoving && !_isEntering) {
        return;
    }

    _hasPosed = true;
    const double now = _seconds;
    // Stored before any event is raised: a called method may set another machine, and the reset in
    // Enter must then stand.
    const double eventsDoneAt = std::exchange(_eventsDoneAt, now);
    float weight = 1;
    if (_isEntering) {
        _fadeSecondsLeft -= seconds;
        _isEntering = _fadeSecondsLeft > 0;
        // With 0.4 seconds left of a fade of 0.5 the new state weighs 0.2.
        weight = _isEntering ? 1 - _fadeSecondsLeft / _fadeSeconds : 1;
        rig.Relax(state, weight);
    }
    rig.Show(state, now, weight);
    rig.RaiseEvents(state, eventsDoneAt, now);
}

void Animator::TakeTransition() {
    for (const StateMachine::Transition& transition : _machine->States()[_state].transitions) {
        // The first transition that applies wins, so their order matters. A state without a clip
        // has length 0 and counts as ended at once.
        const bool applies =
            (_parameters & transition.when) == transition.when &&
            (_parameters & transition.unless) == 0 &&
            (!transition.waitsForEnd || _seconds >= LengthOf(_machine->StateClips()[_state]));
        if (applies) {
            // Uses up just the triggers that this transition asked for; others stay pending.
            _parameters &= ~(transition.when & _machine->Triggers());
            GetRig().BlendFromShownPose();
            // What was showing before the animator was enabled is no pose to fade from.
            Enter(transition.to, _hasPosed ? transition.fadeSeconds : 0);
            return;
        }
    }
}

void Animator::Enter(int state, float fadeSeconds) {
    _state = state;
    _seconds = 0;
    _eventsDoneAt = NoEventsYet;
    _fadeSecondsLeft = _fadeSeconds = fadeSeconds;
    _isEntering = true;
}

} // namespace engine
