#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_driver.h"

namespace engine {

/// Which other clips of a player stop when one is played.
enum class PlayMode { StopSameLayer, StopAll };

/// One clip of a ClipPlayer and how far it has got. It lasts as long as the player keeps its clips.
class ClipState {
public:
    explicit ClipState(const AnimationClip& clip) : _clip(&clip) {}

    /// The clip's name.
    const std::string& Name() const { return _clip->Name(); }
    /// In seconds.
    float Length() const { return _clip->Length(); }

    /// 0 at the clip's start and 1 at its end. Skips the events up to there.
    void SetNormalizedTime(float time);

    /// An enabled state is part of the pose, and is advanced in every frame.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    /// From 0 to 1: how far the state covers the rest pose and the states listed before it.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

    /// States of different layers can play together.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

private:
    friend class ClipPlayer;

    const AnimationClip* _clip;
    double _seconds = 0;
    double _eventsDoneAt = 0;
    float _weight = 1;
    int _layer = 0;
    bool _enabled = false;
};

/// Plays clips by name, or poses its object from them on request. Being disabled stops them all.
/// A copy of its object has the same clips, none of them playing, each at its start.
class ClipPlayer final : public ClipDriver {
    ENGINE_TYPE(ClipPlayer, ClipDriver)

public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// One state for each. Throws std::invalid_argument for a null clip.
    void SetClips(std::vector<std::shared_ptr<AnimationClip>> clips);
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return _clips; }
    std::span<const std::shared_ptr<AnimationClip>> StateClips() const override { return _clips; }

    int StateCount() const { return static_cast<int>(_states.size()); }
    /// Throws std::out_of_range for an index that names no state.
    ClipState& StateAt(int index) { return _states.at(index); }
    /// Null when no clip has that name.
    ClipState* FindState(std::string_view name);

    /// From its start, unless it is playing already. False when no clip has that name.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool IsPlaying(std::string_view name) const;
    /// Leaves the pose as it is.
    void Stop();

    /// Poses the object from the enabled states now. It raises no events.
    void Sample();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds) override;

    std::vector<std::shared_ptr<AnimationClip>> _clips;
    std::vector<ClipState> _states;
    /// Whether the first clip plays whenever the player is enabled.
    bool _autoPlay = false;
};

} // namespace engine
