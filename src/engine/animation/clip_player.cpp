/*
 * Layers the enabled clip states over the rest pose in list order. Advance moves their clocks, has
 * Sample write the pose, and then ends finished states and raises events. The states run parallel
 * to the clips and to the rig's clip indexes, so SetClips replaces all three together.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/fields.h"

namespace engine {

void ClipState::SetNormalizedTime(float time) {
    _eventsDoneAt = _seconds = double{time} * Length();
}

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::SetClips, &ClipPlayer::Clips)
        .Field("autoPlay", &ClipPlayer::_autoPlay);
}

void ClipPlayer::SetClips(std::vector<std::shared_ptr<AnimationClip>> clips) {
    // Checked before anything changes, so that a throw leaves the player as it was.
    if (std::ranges::find(clips, nullptr) != clips.end()) {
        throw std::invalid_argument("a player's clip cannot be null");
    }
    DropRig();
    _clips = std::move(clips);
    _states.clear();
    for (const auto& clip : _clips) {
        _states.emplace_back(*clip);
    }
}

ClipState* ClipPlayer::FindState(std::string_view name) {
    const auto found = std::ranges::find(_states, name, &ClipState::Name);
    return found != _states.end() ? &*found : nullptr;
}

bool ClipPlayer::Play(std::string_view name, PlayMode mode) {
    ClipState* played = FindState(name);
    if (played == nullptr) {
        return false;
    }
    if (!played->_enabled) {
        played->_seconds = 0;
        played->_eventsDoneAt = NoEventsYet;
    }
    for (ClipState& state : _states) {
        // This clears the played state too, which is enabled again below.
        state._enabled &= mode == PlayMode::StopSameLayer && state._layer != played->_layer;
    }
    played->_enabled = true;
    played->_weight = 1;
    return true;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &ClipState::Name);
    return found != _states.end() && found->_enabled;
}

void ClipPlayer::Stop() {
    for (ClipState& state : _states) {
        state._enabled = false;
    }
}

void ClipPlayer::Sample() {
    Rig& rig = GetRig();
    // Each state blends over the result so far. From a rest of 0, a state at 10 with weight 1 and
    // then one at 20 with weight 0.5 give 15; in the other order they give 10.
    rig.BlendFromRest();
    for (int i = 0; i < StateCount(); ++i) {
        if (const ClipState& state = _states[i]; state._enabled && state._weight > 0) {
            rig.Show(i, state._seconds, state._weight);
            rig.BlendFromShownPose();
        }
    }
}

void ClipPlayer::OnEnabled() {
    ClipDriver::OnEnabled();
    if (_autoPlay && !_states.empty()) {
        Play(_states.front().Name());
    }
}

void ClipPlayer::OnDisabled() {
    ClipDriver::OnDisabled();
    Stop();
}

void ClipPlayer::Advance(float seconds) {
    if (std::ranges::none_of(_states, &ClipState::IsEnabled)) {
        return;
    }
    for (ClipState& state : _states) {
        state._seconds += state._enabled ? seconds : 0;
    }
    Sample();
    for (int i = 0; i < StateCount(); ++i) {
        if (ClipState& state = _states[i]; state._enabled) {
            // The flag and the event time are settled before the events are raised, so that a
            // called method can play this state again without being overruled.
            state._enabled = state._clip->IsLooping() || state._seconds < state.Length();
            const double from = std::exchange(state._eventsDoneAt, state._seconds);
            // The rig is fetched anew for each state, as a called method may have replaced the
            // clips.
            GetRig().RaiseEvents(i, from, state._seconds);
        }
    }
}

} // namespace engine
